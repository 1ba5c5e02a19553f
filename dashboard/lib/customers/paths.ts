// The request paths the customer book reads, which are also its cache keys.
import { DASHBOARD_API as D } from '../api/paths';
import { PAGE_SIZE } from '../list-tools/pager';
import { listQuery } from '../list-tools/query';

export const CUSTOMERS_PATH = `${D}/customers`;
export const LOCATIONS_PATH = `${D}/locations`;

/** One page of the book: `q`, `tag`, `limit`, `offset`, in this order; no `q` when empty, no `tag` for all. */
export function customersPath({ q, segment, offset }: { q: string; segment: string; offset: number }): string {
  return `${CUSTOMERS_PATH}${listQuery({ q, tag: segment === 'all' ? '' : segment, limit: PAGE_SIZE, offset })}`;
}
