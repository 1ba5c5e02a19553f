// The signed-in person's own profile as the profile screen edits it, and the password change's checks.
export const PROFILE_KEY = '/v1/dashboard/me';

export interface UserProfile {
  display_name: string;
  email: string;
  phone: string;
  sms_alerts: boolean;
  email_alerts: boolean;
  role: string;
  mfa_enabled: boolean;
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown) => (typeof value === 'string' ? value : '');

/** Missing texts are empty; the alert switches count as on unless the record turns them off. */
export function userProfile(value: unknown): UserProfile {
  const o = isObject(value) ? value : {};
  return {
    display_name: text(o.display_name),
    email: text(o.email),
    phone: text(o.phone),
    sms_alerts: o.sms_alerts !== false,
    email_alerts: o.email_alerts !== false,
    role: text(o.role),
    mfa_enabled: o.mfa_enabled === true,
  };
}

export type ProfileForm = Omit<UserProfile, 'role' | 'mfa_enabled'>;

/** The PATCH body: the three texts trimmed, the two switches as they stand. */
export const profileBody = (form: ProfileForm) => ({
  display_name: form.display_name.trim(),
  email: form.email.trim(),
  phone: form.phone.trim(),
  sms_alerts: form.sms_alerts,
  email_alerts: form.email_alerts,
});

/** The role as read-only text, with a capital first letter. */
export const roleText = (role: string) => (role === '' ? '' : role.charAt(0).toUpperCase() + role.slice(1));

export interface SessionRenewal {
  token: string;
  expires_at: string | null;
}

/** The new session a password change hands back; null when the reply carries no token. */
export function sessionRenewal(value: unknown): SessionRenewal | null {
  const o = isObject(value) ? value : {};
  const token = text(o.token);
  return token === '' ? null : { token, expires_at: text(o.expires_at) || null };
}

export const PASSWORD_MIN = 8;
export const PASSWORD_MAX = 128;
