// The help centre: how-to articles about the dashboard, one article, and a typed how-to question.
import { DASHBOARD_API as D } from '../api/paths';
import { post, type ApiFetch } from '../api/request-options';
import { helpArticlePath, helpArticlesPath } from './paths';

export function helpApi(apiFetch: ApiFetch) {
  return {
    helpArticles: <T = unknown>(query = '') => apiFetch<T>(helpArticlesPath(query)),
    helpArticle: <T = unknown>(slug: string) => apiFetch<T>(helpArticlePath(slug)),
    askHelp: <T = unknown>(question: string) => apiFetch<T>(`${D}/help/ask`, post({ q: question.trim() })),
  };
}
