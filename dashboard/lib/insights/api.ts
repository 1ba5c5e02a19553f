// The competitor watch: the competitors named by the owner and the weekly briefs about them.
import { DASHBOARD_API as D, seg } from '../api/paths';
import { del, post, type ApiFetch, type Json } from '../api/request-options';

export function insightsApi(apiFetch: ApiFetch) {
  return {
    competitors: <T = unknown>() => apiFetch<T>(`${D}/competitors`),
    addCompetitor: <T = unknown>(body: Json) => apiFetch<T>(`${D}/competitors`, post(body)),
    removeCompetitor: <T = unknown>(id: string) => apiFetch<T>(`${D}/competitors/${seg(id)}`, del),
    competitorBriefs: <T = unknown>() => apiFetch<T>(`${D}/competitor-briefs`),
    generateCompetitorBrief: <T = unknown>() => apiFetch<T>(`${D}/competitor-briefs/generate`, post()),
  };
}
