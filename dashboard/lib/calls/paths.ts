// The request paths the call log reads, which are also its cache keys.
import { DASHBOARD_API as D } from '../api/paths';
import { PAGE_SIZE } from '../list-tools/pager';
import { listQuery } from '../list-tools/query';

/** One page of the call log, `PAGE_SIZE` calls from `offset` on. */
export function callLogsPath(offset: number): string {
  return `${D}/call-logs${listQuery({ limit: PAGE_SIZE, offset })}`;
}
