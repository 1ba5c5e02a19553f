// Weekly learning: its suggestions, a run on demand, and the owner's decisions.
import { DASHBOARD_API as D, seg } from '../api/paths';
import { post, type ApiFetch, type Json } from '../api/request-options';

export function learningApi(apiFetch: ApiFetch) {
  return {
    learning: <T = unknown>() => apiFetch<T>(`${D}/learning`),
    runWeeklyLearning: <T = unknown>() => apiFetch<T>(`${D}/learning/run`, post()),
    decideLearningSuggestion: <T = unknown>(id: string, decision: Json) =>
      apiFetch<T>(`${D}/learning/suggestions/${seg(id)}`, post(decision)),
  };
}
