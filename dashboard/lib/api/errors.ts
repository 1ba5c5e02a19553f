// Errors of the API client and the messages users read for them.

/** A failed call: the message is the text shown to the user. */
export class ApiError extends Error {
  readonly status: number;
  readonly payload: unknown;

  constructor(message: string, status: number, payload: unknown = null) {
    super(message);
    this.name = 'ApiError';
    this.status = status;
    this.payload = payload;
  }
}

/** How the fields of a validation error are named to the user. */
export const FIELD_LABELS: Readonly<Record<string, string>> = {
  notification_email: 'Alert email',
  owner_alert_phone: 'Your mobile',
  escalate_after_minutes: 'Escalation minutes',
  business_name: 'Business name',
  timezone: 'Timezone',
  city: 'City',
  services: 'Services',
  hours: 'Hours',
  calendar_provider: 'Calendar provider',
  calendar_handle: 'Calendar handle',
  service_area_lat: 'City latitude',
  service_area_lng: 'City longitude',
  primary_profession: 'Trade',
};

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

const isFilledText = (value: unknown): value is string => typeof value === 'string' && value.trim() !== '';

function validationEntry(entry: unknown): string {
  if (typeof entry === 'string') return entry;
  if (!isObject(entry)) return 'Invalid value';
  const loc = Array.isArray(entry.loc) ? entry.loc : [];
  const last = loc[loc.length - 1];
  const field = typeof last === 'string' || typeof last === 'number' ? String(last) : undefined;
  if (field === 'notification_email') return 'Alert email: enter a valid email or skip';
  const label = field === undefined ? 'Request' : (FIELD_LABELS[field] ?? field.replaceAll('_', ' '));
  const type = typeof entry.type === 'string' ? entry.type : undefined;
  const msg = typeof entry.msg === 'string' ? entry.msg : undefined;
  if (type === 'extra_forbidden') return `${label}: this field is not accepted`;
  if (msg) return `${label}: ${msg}`;
  return `${label}: invalid value`;
}

/** The readable message of a reply's `detail`, or undefined when it holds none. */
export function formatDetail(detail: unknown): string | undefined {
  if (typeof detail === 'string') return detail.trim() === '' ? undefined : detail;
  if (Array.isArray(detail)) {
    const text = detail
      .map((entry) => validationEntry(entry).trim())
      .filter((entry) => entry !== '')
      .join('. ');
    return text === '' ? undefined : text;
  }
  if (isObject(detail)) {
    if (isFilledText(detail.message)) return detail.message;
    if (isFilledText(detail.detail)) return detail.detail;
  }
  return undefined;
}

/** The fallback message of a failed reply: its status code and status text. */
export function statusMessage(status: number, statusText: string): string {
  return `${status} ${statusText}`.trimEnd();
}

const isErrorNamed = (error: unknown, name: string) =>
  typeof error === 'object' && error !== null && (error as { name?: unknown }).name === name;

/** True for the platform's failed-fetch type error and for an abort error. */
export function isNetworkError(error: unknown): boolean {
  return error instanceof TypeError || isErrorNamed(error, 'TypeError') || isErrorNamed(error, 'AbortError');
}

/** The message shown when saving the set-up fails. */
export function setupSaveMessage(error: unknown): string {
  if (isNetworkError(error)) return 'Check your connection and try again — Ruvo is not live until this succeeds.';
  const raw = typeof error === 'object' && error !== null ? (error as { message?: unknown }).message : undefined;
  const message = typeof raw === 'string' ? raw.trim() : '';
  return `${message || 'Could not save your setup.'} Ruvo is not live until this succeeds.`;
}

/** The text a failure toast shows: the API error's own message, else the action's fixed text. */
export function failureText(error: unknown, fallback: string): string {
  return error instanceof ApiError && error.message.trim() !== '' ? error.message : fallback;
}
