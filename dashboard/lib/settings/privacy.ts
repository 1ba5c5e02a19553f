// The privacy screen's rules: who may export or delete, the deletion status as shown, and the workspace archive.
import { downloadFromService, type ExportCsvDeps } from '../list-tools/export-csv';
import { relativeTime } from '../format';

export const DELETION_KEY = '/v1/dashboard/account/delete';
export const DELETION_REFRESH_MS = 30_000;
export const EXPORT_PATH = '/v1/dashboard/account/export';
export const EXPORT_FILE_NAME = 'ruvo-export.zip';
export const DEFAULT_GRACE_DAYS = 30;
export const CONFIRM_WORD = 'DELETE';

export const canExportData = (role: string | null | undefined) => role === 'owner' || role === 'billing_admin';
export const canScheduleDeletion = (role: string | null | undefined) => role === 'owner';

export interface AccountDeletion {
  pending: boolean;
  grace_days: number;
  requested_by: string;
  requested_at: string | null;
  scheduled_for: string | null;
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown) => (typeof value === 'string' ? value : '');

export function accountDeletion(value: unknown): AccountDeletion {
  const o = isObject(value) ? value : {};
  const grace = o.grace_days;
  return {
    pending: o.pending === true,
    grace_days: typeof grace === 'number' && Number.isInteger(grace) && grace >= 0 ? grace : DEFAULT_GRACE_DAYS,
    requested_by: text(o.requested_by),
    requested_at: text(o.requested_at) || null,
    scheduled_for: text(o.scheduled_for) || null,
  };
}

/** The typed confirmation, trimmed and upper-cased, must be the word. */
export const deletionConfirmed = (typed: string) => typed.trim().toUpperCase() === CONFIRM_WORD;

/** The schedule request's body: the reason trimmed, left out when blank. */
export function deletionBody(reason: string): { reason?: string } {
  const trimmed = reason.trim();
  return trimmed === '' ? {} : { reason: trimmed };
}

const localDateTime = (value: string | null) => {
  const ms = value === null ? NaN : Date.parse(value);
  return Number.isFinite(ms) ? new Date(ms).toLocaleString('en-US', { dateStyle: 'medium', timeStyle: 'short' }) : '—';
};

/** The pending card's line: who asked and when (where known), and when the wipe happens. */
export function pendingLine(status: AccountDeletion, now: number = Date.now()): string {
  const who = status.requested_by ? `Requested by ${status.requested_by} ` : '';
  const when = status.requested_at ? relativeTime(status.requested_at, now) : '';
  const erase = `We will permanently erase every record on ${localDateTime(status.scheduled_for)}.`;
  const asked = `${who}${when}`.trim();
  return asked === '' ? erase : `${asked}. ${erase}`;
}

/** Downloads the workspace archive straight from the service: no offline answer, no sign-out on a refusal. */
export const exportWorkspaceWith = (deps: ExportCsvDeps) => downloadFromService(deps, EXPORT_PATH, EXPORT_FILE_NAME);
