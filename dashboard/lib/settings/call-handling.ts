// The call-handling form: how the stored record shows in it, and the PATCH body it saves (all of its keys at once).
import { digitsOnly } from './digits';
import type { WorkspaceSettings } from './types';

export type CallAnsweringMode = 'always' | 'after_hours' | 'overflow';

export const CALL_ANSWERING_MODES: readonly { value: CallAnsweringMode; label: string; hint: string }[] = [
  { value: 'always', label: 'Always answer', hint: 'Ruvo picks up every call that reaches your Ruvo number.' },
  {
    value: 'after_hours',
    label: 'After-hours only',
    hint: 'Staff take the line during open hours. Ruvo answers when you are closed.',
  },
  {
    value: 'overflow',
    label: "When I don't pick up (overflow)",
    hint: 'Forward no-answer / busy calls. Ruvo also answers after hours.',
  },
];

export const DEFAULT_TRANSFER_KEYWORDS =
  'talk to a person, talk to a human, talk to someone, speak to the owner, speak to the manager';

export const DEFAULT_RETENTION_DAYS = 90;
export const DEFAULT_DEPOSIT_CENTS = 5000;
export const DEFAULT_RISK_THRESHOLD = 60;

export interface CallHandlingForm {
  call_answering_mode: CallAnsweringMode;
  call_recording_enabled: boolean;
  call_recording_disclosure: boolean;
  /** Digit fields hold the text typed. */
  call_recording_retention_days: string;
  booking_deposit_enabled: boolean;
  booking_deposit_cents: string;
  no_show_prevention_enabled: boolean;
  no_show_risk_threshold: string;
  appointment_waitlist_enabled: boolean;
  emergency_warm_transfer: boolean;
  transfer_on_request_enabled: boolean;
  transfer_number: string;
  transfer_business_hours_only: boolean;
  transfer_keywords: string;
  voice_call_memory_enabled: boolean;
}

const onlyTrue = (value: unknown) => value === true;
const unlessFalse = (value: unknown) => value !== false;

function numberText(value: unknown, fallback: number): string {
  if (typeof value === 'number' && Number.isFinite(value)) return String(Math.round(value));
  if (typeof value === 'string' && /^\d+$/.test(value.trim())) return value.trim();
  return String(fallback);
}

function answeringMode(value: unknown): CallAnsweringMode {
  return CALL_ANSWERING_MODES.some((mode) => mode.value === value) ? (value as CallAnsweringMode) : 'always';
}

/** A stored list of phrases replaces the default text only when it holds at least one phrase. */
function keywordText(value: unknown): string {
  const phrases = Array.isArray(value) ? value.filter((item): item is string => typeof item === 'string') : [];
  return phrases.length > 0 ? phrases.join(', ') : DEFAULT_TRANSFER_KEYWORDS;
}

export function callHandlingForm(settings: WorkspaceSettings | undefined): CallHandlingForm {
  const s = settings ?? {};
  return {
    call_answering_mode: answeringMode(s.call_answering_mode),
    call_recording_enabled: unlessFalse(s.call_recording_enabled),
    call_recording_disclosure: unlessFalse(s.call_recording_disclosure),
    call_recording_retention_days: numberText(s.call_recording_retention_days, DEFAULT_RETENTION_DAYS),
    booking_deposit_enabled: onlyTrue(s.booking_deposit_enabled),
    booking_deposit_cents: numberText(s.booking_deposit_cents, DEFAULT_DEPOSIT_CENTS),
    no_show_prevention_enabled: onlyTrue(s.no_show_prevention_enabled),
    no_show_risk_threshold: numberText(s.no_show_risk_threshold, DEFAULT_RISK_THRESHOLD),
    appointment_waitlist_enabled: onlyTrue(s.appointment_waitlist_enabled),
    emergency_warm_transfer: unlessFalse(s.emergency_warm_transfer),
    transfer_on_request_enabled: unlessFalse(s.transfer_on_request_enabled),
    transfer_number: typeof s.transfer_number === 'string' ? s.transfer_number : '',
    transfer_business_hours_only: onlyTrue(s.transfer_business_hours_only),
    transfer_keywords: keywordText(s.transfer_keywords),
    voice_call_memory_enabled: onlyTrue(s.voice_call_memory_enabled),
  };
}

/** The whole number in a digit field; null when it holds none. */
function wholeNumber(text: string): number | null {
  const digits = digitsOnly(text);
  return digits === '' ? null : Number(digits);
}

/** The phrases of the text: split at commas, each trimmed, empty pieces dropped, in their order. */
export function splitPhrases(text: string): string[] {
  return text
    .split(',')
    .map((piece) => piece.trim())
    .filter((piece) => piece !== '');
}

/** The PATCH body: all fifteen keys. */
export function callHandlingBody(form: CallHandlingForm): WorkspaceSettings {
  const threshold = wholeNumber(form.no_show_risk_threshold);
  const deposit = wholeNumber(form.booking_deposit_cents);
  const transferNumber = form.transfer_number.trim();
  return {
    call_answering_mode: form.call_answering_mode,
    call_recording_enabled: form.call_recording_enabled,
    call_recording_disclosure: form.call_recording_disclosure,
    call_recording_retention_days: wholeNumber(form.call_recording_retention_days) ?? DEFAULT_RETENTION_DAYS,
    booking_deposit_enabled: form.booking_deposit_enabled,
    booking_deposit_cents: form.booking_deposit_enabled ? deposit : null,
    no_show_prevention_enabled: form.no_show_prevention_enabled,
    no_show_risk_threshold: threshold === null || threshold === 0 ? DEFAULT_RISK_THRESHOLD : threshold,
    appointment_waitlist_enabled: form.appointment_waitlist_enabled,
    emergency_warm_transfer: form.emergency_warm_transfer,
    transfer_on_request_enabled: form.transfer_on_request_enabled,
    transfer_number: transferNumber === '' ? null : transferNumber,
    transfer_business_hours_only: form.transfer_business_hours_only,
    transfer_keywords: splitPhrases(form.transfer_keywords),
    voice_call_memory_enabled: form.voice_call_memory_enabled,
  };
}

/** The line under the warm-transfer toggle. */
export function onCallLine(ownerAlertPhone: unknown): string {
  const phone = typeof ownerAlertPhone === 'string' ? ownerAlertPhone.trim() : '';
  return phone
    ? `On-call line: ${phone}. If the transfer does not connect, Ruvo takes a message and emails you.`
    : 'Set an owner alert phone under Notifications. Without it Ruvo takes a message and emails you.';
}

export const TRANSFER_HINT_TAIL = ' If blank, Ruvo uses your on-call number.';
