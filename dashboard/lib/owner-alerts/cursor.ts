// Where this device remembers the last owner alert it raised, per user: a restart resumes after it.
import { readStored, type KeyValueStorage } from '../page-storage';

export const cursorKey = (userId: string) => `ruvo.owner-notification.cursor.${userId}`;

/** The stored cursor; 0 without a user, or for a missing, unreadable or non-positive value. */
export function readCursor(storage: KeyValueStorage | null, userId: string | null | undefined): number {
  if (!userId) return 0;
  const text = readStored(storage, cursorKey(userId));
  if (text === null || !/^\s*\d+\s*$/.test(text)) return 0;
  const value = Number(text);
  return Number.isSafeInteger(value) && value > 0 ? value : 0;
}

/** Stores `cursor` for the user; nothing without a user or below 1. Storage errors are ignored. */
export function writeCursor(storage: KeyValueStorage | null, userId: string | null | undefined, cursor: number) {
  if (!userId || !storage || !(cursor >= 1) || !Number.isFinite(cursor)) return;
  try {
    storage.setItem(cursorKey(userId), String(Math.floor(cursor)));
  } catch {
    // A device that cannot remember raises an alert again after a restart; nothing else is lost.
  }
}
