// What the conversation list shows, decided from its rows, the signed-in role and the screen's filter.
import { canOpenSettings, type StaffRole } from '../auth/roles';
import type { ListQueryValue } from '../list-tools/query';
import type { ConversationRow, Tone } from './types';

export type ConversationBucket = 'all' | 'active' | 'attention' | 'sms' | 'done';

export const BUCKETS: readonly { id: ConversationBucket; label: string }[] = [
  { id: 'all', label: 'All' },
  { id: 'active', label: 'Active' },
  { id: 'attention', label: 'Needs you' },
  { id: 'sms', label: 'SMS' },
  { id: 'done', label: 'Done' },
];

const isOwnerOrManager = (role: StaffRole | null | undefined) => canOpenSettings(role);

/** "All conversations · 12", "Your jobs · 3", "Needs you · 0". */
export function listHeading(
  bucket: ConversationBucket,
  role: StaffRole | null | undefined,
  mine: boolean,
  total: unknown,
): string {
  const label =
    bucket === 'all'
      ? isOwnerOrManager(role) && !mine
        ? 'All conversations'
        : 'Your jobs'
      : (BUCKETS.find((entry) => entry.id === bucket)?.label ?? bucket);
  return `${label} · ${listTotal(total)}`;
}

/** The reply's `total`, 0 when absent. */
export const listTotal = (total: unknown) => (typeof total === 'number' && Number.isFinite(total) ? total : 0);

/** The header's line under the title. */
export const roleKicker = (role: StaffRole | null | undefined) =>
  isOwnerOrManager(role)
    ? 'Every word Ruvo is saying to your customers right now.'
    : 'Your jobs, and anything still unclaimed.';

/** The "Mine" filter exists only once more than one person works the inbox. */
export const offersMine = (staffCount: unknown) => typeof staffCount === 'number' && staffCount > 1;

export interface RowTone {
  tone: Tone;
  label: string;
}

/** The row's tone and trail label: emergency, then attention, then its status. */
export function rowTone(row: ConversationRow): RowTone {
  if (row.emergency === true) return { tone: 'crit', label: 'Emergency' };
  if (row.needs_attention === true) return { tone: 'warn', label: 'Needs you' };
  if (row.status === 'active') return { tone: 'info', label: 'Ruvo handling' };
  if (row.status === 'completed') return { tone: 'brass', label: 'Done' };
  return { tone: 'info', label: 'Done' };
}

/** "Take over" is offered while the automated agent answers a thread that needs a person or is running. */
export const canTakeOver = (row: ConversationRow) =>
  row.mode !== 'human' && (row.needs_attention === true || row.emergency === true || row.status === 'active');

const textOr = (value: unknown, fallback: string) => (typeof value === 'string' && value !== '' ? value : fallback);

/** The row's title: the customer's name, "Customer" without one. */
export const rowTitle = (row: ConversationRow) => textOr(row.customer_name, 'Customer');

/** The name in the row's accessible names: the customer's, else "customer". */
export const rowName = (row: ConversationRow) => textOr(row.customer_name, 'customer');

/** The row's second line: the summary, else the preview, else "Conversation in progress". */
export const rowLine = (row: ConversationRow) => textOr(row.summary, textOr(row.preview, 'Conversation in progress'));

/** The toast after a bulk action. */
export const bulkUpdatedText = (updated: unknown) => {
  const count = listTotal(updated);
  return `${count} ${count === 1 ? 'conversation' : 'conversations'} updated`;
};

/** The export's filters: the committed search, the bucket unless it is all, "mine", and the selected ids. */
export function exportFilters(
  q: string,
  bucket: ConversationBucket,
  mine: boolean,
  ids?: readonly string[],
): Record<string, ListQueryValue> {
  return {
    q,
    bucket: bucket === 'all' ? '' : bucket,
    scope: mine ? 'mine' : '',
    ...(ids ? { ids: ids.join(',') } : {}),
  };
}

export type EmptyCase = 'search' | 'sms' | 'none';

/** Which empty state a list without rows shows: a search in the box wins, then the SMS bucket. */
export const emptyCase = (searchText: string, bucket: ConversationBucket): EmptyCase =>
  searchText.trim() !== '' ? 'search' : bucket === 'sms' ? 'sms' : 'none';

/** The bucket of an address value; anything unknown is all. */
export const bucketOf = (value: unknown): ConversationBucket =>
  BUCKETS.find((entry) => entry.id === value)?.id ?? 'all';
