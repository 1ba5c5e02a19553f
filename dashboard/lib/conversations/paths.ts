// The request paths the conversation screens read, which are also their cache keys.
import { DASHBOARD_API as D, seg } from '../api/paths';
import { listQuery } from '../list-tools/query';
import { PAGE_SIZE } from '../list-tools/pager';

/** The live web-chat sessions shown above the list. */
export const LIVE_SESSIONS_PATH = `${D}/ace/sessions?active_only=true&limit=20`;

export interface ListFilter {
  /** The committed search text. */
  q: string;
  bucket: string;
  mine: boolean;
  offset: number;
}

/** One page of the list: `q`, `bucket`, `scope`, `limit`, `offset`, in this order, empty ones left out. */
export function conversationsPath({ q, bucket, mine, offset }: ListFilter): string {
  return `${D}/conversations${listQuery({ q, bucket, scope: mine ? 'mine' : '', limit: PAGE_SIZE, offset })}`;
}

/** One conversation, its id as one segment. */
export const conversationPath = (id: string) => `${D}/conversations/${seg(id)}`;
