// Paging through a list 50 rows at a time.

export const PAGE_SIZE = 50;

export interface PagerView {
  /** "Showing 1–50 of 51". */
  label: string;
  /** The offset "Previous" leads to; null when disabled. */
  previous: number | null;
  /** The offset "Next" leads to; null when disabled. */
  next: number | null;
}

const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) && value > 0 ? value : 0);

/** What the pager shows; null when the whole list fits on one page. */
export function pagerView(total: unknown, offset: number, limit: number = PAGE_SIZE): PagerView | null {
  const all = count(total);
  if (all <= limit) return null;
  const last = Math.min(offset + limit, all);
  return {
    label: `Showing ${offset + 1}–${last} of ${all}`,
    previous: offset > 0 ? Math.max(0, offset - limit) : null,
    next: offset + limit < all ? offset + limit : null,
  };
}
