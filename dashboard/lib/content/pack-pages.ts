// Which pages of a starter pack the builder shows, copies and downloads.

import type { StarterPack, StarterPage } from './types';

/**
 * The pages whose kind was chosen in the builder, or every page when none was chosen. The writer names the town
 * page `service_areas` while the builder offers it as `local_area`; the two are the same page.
 */
export function shownPages(pack: StarterPack, chosen: readonly string[]): StarterPage[] {
  const pages = Array.isArray(pack.pages) ? pack.pages : [];
  if (chosen.length === 0) return pages;
  const wanted = new Set(chosen.map((kind) => (kind === 'service_areas' ? 'local_area' : kind)));
  return pages.filter((page) => wanted.has(page.kind === 'service_areas' ? 'local_area' : page.kind));
}
