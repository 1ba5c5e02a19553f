// The workspace's display name and the signed-in person's label, shared by the shell, the home screen and the
// offline back end. Sign-up leaves generic words in the name fields; those must never be shown as the name.

const PLACEHOLDER_NAMES = new Set(['', 'workspace', 'ruvo', 'your business']);

export const DEFAULT_BUSINESS_NAME = 'Ruvo';
export const DEFAULT_ACCOUNT_LABEL = 'Owner';

type MaybeText = string | null | undefined;

const trimmed = (value: unknown) => (typeof value === 'string' ? value.trim() : '');

/** True for a missing name and for the generic words sign-up leaves behind, in any case and spacing. */
export function isPlaceholderBusinessName(name: unknown): boolean {
  return PLACEHOLDER_NAMES.has(trimmed(name).toLowerCase());
}

/** The first real name of the settings, the client record and the user record, trimmed; undefined when none is. */
export function pickBusinessName(
  settingsName: MaybeText,
  clientName: MaybeText,
  userName: MaybeText,
): string | undefined {
  for (const candidate of [settingsName, clientName, userName]) {
    if (!isPlaceholderBusinessName(candidate)) return trimmed(candidate);
  }
  return undefined;
}

export function businessNameOrDefault(settingsName: MaybeText, clientName: MaybeText, userName: MaybeText): string {
  return pickBusinessName(settingsName, clientName, userName) ?? DEFAULT_BUSINESS_NAME;
}

/** The first non-blank of the display name, the e-mail and the notification e-mail, trimmed; else "Owner". */
export function accountLabel(displayName: MaybeText, email: MaybeText, notificationEmail: MaybeText): string {
  for (const candidate of [displayName, email, notificationEmail]) {
    const text = trimmed(candidate);
    if (text) return text;
  }
  return DEFAULT_ACCOUNT_LABEL;
}

/** The avatar's letters: the first letters of the first two parts of the address (split on blanks, "@" and "."). */
export function emailInitials(email: MaybeText): string {
  const parts = trimmed(email)
    .split(/[\s@.]+/)
    .filter(Boolean);
  const letters = parts
    .slice(0, 2)
    .map((part) => part[0]!.toUpperCase())
    .join('');
  return letters || '?';
}
