// Who the local workspace belongs to: written by onboarding and by settings saves, read by sign-in, settings and
// the staff list.

import type { Clock, KeyValueStorage } from './env';
import { trimmedText, type JsonObject } from './json';
import { readStoredObject } from './stored-json';
import { IDENTITY_KEY, ONBOARDING_DATA_KEY } from './storage-keys';

export interface WorkspaceIdentity {
  readonly username: string | null;
  readonly email: string | null;
  readonly contactName: string | null;
  readonly businessName: string | null;
  readonly timezone: string | null;
}

export const EMPTY_IDENTITY: WorkspaceIdentity = {
  username: null,
  email: null,
  contactName: null,
  businessName: null,
  timezone: null,
};

export function readIdentity(storage: KeyValueStorage): WorkspaceIdentity {
  const stored = readStoredObject(storage, IDENTITY_KEY);
  if (stored) {
    return {
      username: trimmedText(stored.username),
      email: trimmedText(stored.email),
      contactName: trimmedText(stored.contactName),
      businessName: trimmedText(stored.businessName),
      timezone: trimmedText(stored.timezone),
    };
  }
  const onboarding = readStoredObject(storage, ONBOARDING_DATA_KEY);
  if (!onboarding) return EMPTY_IDENTITY;
  return {
    ...EMPTY_IDENTITY,
    // The wizard writes the alert address as notificationEmail; older data called it ownerEmail.
    email: trimmedText(onboarding.ownerEmail) ?? trimmedText(onboarding.notificationEmail),
    contactName: trimmedText(onboarding.contactName),
    timezone: trimmedText(onboarding.timezone),
  };
}

/** The identity's zone, else the system's, else UTC. */
export function workspaceTimezone(identity: WorkspaceIdentity, clock: Clock): string {
  return identity.timezone ?? trimmedText(clock.timeZone()) ?? 'UTC';
}

/**
 * Merges changes over the stored identity and writes it back. Keys other writers keep there (onboarding adds the
 * city and phone) are carried over. A failed write is ignored: the identity is a convenience, not the workspace.
 */
export function writeIdentity(storage: KeyValueStorage, changes: Partial<WorkspaceIdentity>): void {
  const base: JsonObject = readStoredObject(storage, IDENTITY_KEY) ?? dropNulls(readIdentity(storage));
  try {
    storage.setItem(IDENTITY_KEY, JSON.stringify({ ...base, ...changes }));
  } catch {
    // nothing to do: the next read falls back as it would without a stored identity
  }
}

function dropNulls(identity: WorkspaceIdentity): JsonObject {
  return Object.fromEntries(Object.entries(identity).filter(([, value]) => value !== null));
}
