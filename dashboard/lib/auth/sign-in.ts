// The rules of the sign-in and account entry pages that need no page: where to go after signing in, which step
// follows a discovery, how the sign-in steps follow one another, and the texts of the invite card.
import { routePath } from '../routes';
import { ROLE_LABELS, type StaffRole } from './roles';
import type { AuthUser } from './store';

export const DEFAULT_DESTINATION = routePath('home');
const REFUSED_PREFIXES = ['//', '/login', '/forgot', '/reset'];

const refusedPath = (path: string) => !path.startsWith('/') || REFUSED_PREFIXES.some((p) => path.startsWith(p));

/** The same-origin address `target` resolves to against `origin` (path, query, fragment), or undefined. */
function sameOriginPath(target: string, origin: string): string | undefined {
  try {
    const url = new URL(target, origin);
    return url.origin === origin ? url.pathname + url.search + url.hash : undefined;
  } catch {
    return undefined;
  }
}

function decoded(text: string): string {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

/**
 * Where the sign-in page sends the user: `next` when it names a page of this origin other than the entry pages,
 * else the dashboard. `next` is resolved as the browser would resolve it (a backslash is a slash there), and once
 * more with its escapes undone, since a router that decodes the address would otherwise land on another site.
 */
export function signInDestination(next: string | null | undefined, origin: string): string {
  if (!next || refusedPath(next)) return DEFAULT_DESTINATION;
  const path = sameOriginPath(next, origin);
  if (path === undefined || refusedPath(path) || sameOriginPath(decoded(path), origin) === undefined) {
    return DEFAULT_DESTINATION;
  }
  return path;
}

export interface SessionReply {
  token: string;
  expires_at: string;
  user: AuthUser;
}

const filled = (value: unknown) => value !== undefined && value !== null && value !== '';

export function isSessionReply(value: unknown): value is SessionReply {
  if (typeof value !== 'object' || value === null) return false;
  const reply = value as Record<string, unknown>;
  return filled(reply.token) && filled(reply.expires_at) && filled(reply.user);
}

export type LoginStep = 'email' | 'sso-choice' | 'sso-redirect' | 'password' | 'mfa' | 'enroll' | 'recovery';

export interface SsoDiscovery {
  sso?: boolean;
  enforce_sso?: boolean;
  start_url?: string | null;
}

/** What follows a discovery: a step of the page, or leaving for the SSO start page. */
export type DiscoveryOutcome = { step: LoginStep } | { leaveFor: string };

export function stepAfterDiscovery(
  discovery: SsoDiscovery | null | undefined,
  address: { ssoError: boolean; breakGlass: boolean },
): DiscoveryOutcome {
  if (!discovery?.sso) return { step: 'password' };
  if (address.ssoError) return { step: 'sso-choice' };
  if (address.breakGlass) return { step: 'password' };
  if (discovery.enforce_sso) {
    const start = ssoStartUrl(discovery);
    return start ? { leaveFor: start } : { step: 'password' };
  }
  return { step: 'sso-choice' };
}

/** The authenticator the service hands out for a first two-factor set-up. */
export interface Enrollment {
  qr_svg?: string;
  secret?: string;
}

/** What the sign-in page holds between its steps. */
export interface SignInState {
  step: LoginStep;
  identifier: string;
  password: string;
  /** The authenticator or recovery code being typed. */
  code: string;
  mfaToken: string | null;
  discovery: SsoDiscovery | null;
  enrollment: Enrollment | null;
  recoveryCodes: string[];
}

export const INITIAL_SIGN_IN: SignInState = {
  step: 'email',
  identifier: '',
  password: '',
  code: '',
  mfaToken: null,
  discovery: null,
  enrollment: null,
  recoveryCodes: [],
};

/** The sign-in requests whose failure the steps answer. */
export type SignInRequest = 'discover' | 'login' | 'verify' | 'confirm';

export type SignInAction =
  | { type: 'typed'; field: 'identifier' | 'password' | 'code'; value: string }
  | { type: 'discovered'; discovery: SsoDiscovery | null; next: DiscoveryOutcome }
  | { type: 'failed'; request: SignInRequest }
  | { type: 'enrollment-started'; mfaToken: string; enrollment: Enrollment | null | undefined }
  | { type: 'code-required'; mfaToken: string }
  | { type: 'recovery-codes-received'; codes: string[] }
  | { type: 'back-to-password' };

/**
 * The sign-in page's step transitions. A failed discovery still lets the user sign in with a password; any other
 * failure keeps the step and what was typed, so the user can correct it and try again.
 */
export function signInReducer(state: SignInState, action: SignInAction): SignInState {
  switch (action.type) {
    case 'typed':
      return { ...state, [action.field]: action.value };
    case 'discovered':
      return {
        ...state,
        discovery: action.discovery,
        step: 'leaveFor' in action.next ? 'sso-redirect' : action.next.step,
      };
    case 'failed':
      return action.request === 'discover' ? { ...state, step: 'password' } : state;
    case 'enrollment-started':
      return { ...state, mfaToken: action.mfaToken, enrollment: action.enrollment ?? {}, step: 'enroll' };
    case 'code-required':
      return { ...state, mfaToken: action.mfaToken, step: 'mfa' };
    case 'recovery-codes-received':
      return { ...state, recoveryCodes: action.codes, step: 'recovery' };
    case 'back-to-password':
      return { ...state, code: '', mfaToken: null, step: 'password' };
  }
}

export const INVITE_REASON_TEXT = {
  unknown: 'This invite link is invalid or has already been used.',
  consumed: 'This invite has already been used. Sign in instead.',
  revoked: 'This invite was cancelled. Ask your teammate for a new one.',
  expired: 'This invite has expired. Ask your teammate for a fresh link.',
  missing_token: 'This invite link is incomplete. Ask for a new one.',
  network: "We couldn't reach Ruvo to check this invite. Check your connection and try again.",
} as const;

export function inviteReasonText(reason: unknown): string {
  return typeof reason === 'string' && Object.hasOwn(INVITE_REASON_TEXT, reason)
    ? INVITE_REASON_TEXT[reason as keyof typeof INVITE_REASON_TEXT]
    : INVITE_REASON_TEXT.unknown;
}

/** An invite names a staff role; the owner is never invited, so "owner" stays as sent. */
export const inviteRoleLabel = (role: unknown) =>
  typeof role !== 'string'
    ? ''
    : role !== 'owner' && Object.hasOwn(ROLE_LABELS, role)
      ? ROLE_LABELS[role as StaffRole]
      : role;

export const GENERIC_INVITE_ERROR =
  'Something went wrong. Try again, or ask the person who invited you for a new link.';

/** True for a message made for developers rather than people: a JSON body, a path, a trace, a status line. */
export function looksTechnical(message: string): boolean {
  const text = message.trim();
  return (
    text.startsWith('{') ||
    text.startsWith('[') ||
    ['/v1/', 'Traceback', 'TypeError', 'at /'].some((part) => text.includes(part)) ||
    /^\d{3}\s/.test(text)
  );
}

export function inviteErrorText(error: unknown): string {
  const message = error instanceof Error ? error.message : '';
  return message.trim() === '' || looksTechnical(message) ? GENERIC_INVITE_ERROR : message;
}

/** An SSO start address the page may leave for: a web address only. */
export function ssoStartUrl(discovery: SsoDiscovery | null | undefined): string | undefined {
  const url = discovery?.start_url;
  if (typeof url !== 'string' || url === '') return undefined;
  try {
    const protocol = new URL(url).protocol;
    return protocol === 'https:' || protocol === 'http:' ? url : undefined;
  } catch {
    return undefined;
  }
}

/** The enrolment's QR code as an image address: the SVG is shown as a picture and never becomes page markup. */
export function qrImageUrl(svg: unknown): string | undefined {
  return typeof svg === 'string' && svg !== ''
    ? `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`
    : undefined;
}
