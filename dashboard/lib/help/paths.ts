// The help centre's request paths, which are also its cache keys.
import { DASHBOARD_API as D, seg } from '../api/paths';

export function helpArticlesPath(query: string): string {
  return query ? `${D}/help/articles?${new URLSearchParams({ q: query })}` : `${D}/help/articles`;
}

export const helpArticlePath = (slug: string): string => `${D}/help/articles/${seg(slug)}`;
