// The texting settings: the form over the overview's settings, the template editor's chips and the preview.
import { isPlaceholderBusinessName, pickBusinessName } from '../workspace/business-name';
import { digitsOnly } from './digits';
import type { WorkspaceSettings } from './types';

export const TEXTING_KEY = '/v1/dashboard/texting';

export const TEXTING_SWITCHES = [
  {
    key: 'sms_missed_call_enabled',
    label: 'Missed-call text-back',
    hint: 'Sorry we missed you — then Ruvo continues the SMS thread.',
  },
  {
    key: 'sms_lead_qualification_enabled',
    label: '24/7 SMS lead qualification',
    hint: 'Ruvo answers inbound texts using your services, hours, and booking rules.',
  },
  {
    key: 'sms_appointment_reminders_enabled',
    label: 'Appointment reminders',
    hint: 'SMS 24 hours and 2 hours before. Email is queued when there is no phone.',
  },
  {
    key: 'sms_post_job_followup_enabled',
    label: 'Post-job thank-you and review texts',
    hint: 'After you mark a job completed. Referral asks need recorded SMS consent.',
  },
  {
    key: 'sms_reactivation_enabled',
    label: 'Customer reactivation',
    hint: 'You preview the list and approve the batch. Consented contacts only.',
  },
  {
    key: 'sms_prospecting_enabled',
    label: 'Prospecting texts',
    hint: 'No cold texting. Only web-form or inbound contacts with recorded opt-in.',
  },
] as const;

export type TextingSwitch = (typeof TEXTING_SWITCHES)[number]['key'];

export const TEXTING_TEMPLATES = [
  { key: 'sms_template_missed_call', label: 'Missed-call text-back', rows: 3 },
  { key: 'sms_template_reminder', label: 'Appointment reminder', rows: 3 },
  { key: 'sms_template_thank_you', label: 'Post-job thank-you', rows: 2 },
  { key: 'sms_template_review', label: 'Review request', rows: 3 },
] as const;

export type TextingTemplate = (typeof TEXTING_TEMPLATES)[number]['key'];

export type TextingForm = Record<TextingSwitch, boolean> &
  Record<TextingTemplate, string> & { sms_quiet_start: string; sms_quiet_end: string; sms_daily_cap: string };

export const DEFAULT_QUIET_START = '21:00';
export const DEFAULT_QUIET_END = '08:00';
export const DEFAULT_DAILY_CAP = 200;
export const MAX_DAILY_CAP = 2000;

const text = (value: unknown) => (typeof value === 'string' ? value : '');
const timeOr = (value: unknown, fallback: string) =>
  typeof value === 'string' && value.trim() !== '' ? value : fallback;

export function textingForm(settings: WorkspaceSettings | undefined): TextingForm {
  const s = settings ?? {};
  const form = {} as Record<string, unknown>;
  for (const { key } of TEXTING_SWITCHES) form[key] = s[key] === true;
  for (const { key } of TEXTING_TEMPLATES) form[key] = text(s[key]);
  form.sms_quiet_start = timeOr(s.sms_quiet_start, DEFAULT_QUIET_START);
  form.sms_quiet_end = timeOr(s.sms_quiet_end, DEFAULT_QUIET_END);
  const cap = s.sms_daily_cap;
  form.sms_daily_cap =
    typeof cap === 'number' && Number.isFinite(cap) && cap !== 0 ? String(Math.round(cap)) : String(DEFAULT_DAILY_CAP);
  return form as TextingForm;
}

/** The cap typed: 200 when empty or 0, then held to 1..2000. */
export function dailyCapValue(typed: string): number {
  const digits = digitsOnly(typed);
  const number = digits === '' ? 0 : Number(digits);
  if (number === 0) return DEFAULT_DAILY_CAP;
  return Math.min(MAX_DAILY_CAP, Math.max(1, number));
}

/** The PATCH body: all fourteen keys. */
export function textingBody(form: TextingForm): WorkspaceSettings {
  const body: WorkspaceSettings = {};
  for (const { key } of TEXTING_SWITCHES) body[key] = form[key];
  body.sms_quiet_start = form.sms_quiet_start;
  body.sms_quiet_end = form.sms_quiet_end;
  body.sms_daily_cap = dailyCapValue(form.sms_daily_cap);
  for (const { key } of TEXTING_TEMPLATES) body[key] = form[key];
  return body;
}

// ---- Template tokens ----

export type TokenName = 'name' | 'business' | 'service' | 'when' | 'url';

export const TEMPLATE_TOKENS: readonly { name: TokenName; label: string }[] = [
  { name: 'name', label: 'Customer name' },
  { name: 'business', label: 'Business name' },
  { name: 'service', label: 'Service' },
  { name: 'when', label: 'Appointment time' },
  { name: 'url', label: 'Review link' },
];

const token = (name: TokenName) => `{${name}}`;
const alias = (name: TokenName) => `(${name})`;
export const chipText = (label: string) => `[${label}]`;

/** What the editor shows: every token and alias as its chip. */
export function templateDisplay(stored: string): string {
  let shown = stored;
  for (const { name, label } of TEMPLATE_TOKENS) {
    shown = shown.replaceAll(token(name), chipText(label)).replaceAll(alias(name), chipText(label));
  }
  return shown;
}

/** What is stored from the edited display: every chip, and every alias typed, as its token. */
export function templateStorage(display: string): string {
  let stored = display;
  for (const { name, label } of TEMPLATE_TOKENS) {
    stored = stored.replaceAll(chipText(label), token(name)).replaceAll(alias(name), token(name));
  }
  return stored;
}

/** A chip button's effect: the display with trailing blanks removed, a blank and the chip, trimmed, then stored. */
export function appendChip(display: string, name: TokenName): string {
  const label = TEMPLATE_TOKENS.find((item) => item.name === name)!.label;
  return templateStorage(`${display.trimEnd()} ${chipText(label)}`.trim());
}

export const SAMPLE_FIRST_NAME = 'Jordan';
export const SAMPLE_WHEN = 'Thu at 2:00 PM';
export const SAMPLE_REVIEW_LINK = 'https://g.page/r/review';
export const FALLBACK_BUSINESS = 'your business';
export const FALLBACK_SERVICE = 'your service';

export interface PreviewSamples {
  name: string;
  business: string;
  service: string;
  when: string;
  url: string;
}

const PREVIEW_ORDER: readonly TokenName[] = ['business', 'name', 'service', 'when', 'url'];

/** The template with every token filled: `{{token}}` first, then `{token}`, then `(token)`. */
export function templatePreview(template: string, samples: PreviewSamples): string {
  let filled = template;
  for (const name of PREVIEW_ORDER) {
    filled = filled
      .replaceAll(`{{${name}}}`, samples[name])
      .replaceAll(token(name), samples[name])
      .replaceAll(alias(name), samples[name]);
  }
  return filled;
}

/** The business sample: the name the shell resolves, else "your business". */
export function businessSample(settingsName: unknown, clientName: unknown, userName: unknown): string {
  const asText = (value: unknown) => (typeof value === 'string' ? value : undefined);
  const name = pickBusinessName(asText(settingsName), asText(clientName), asText(userName));
  return name === undefined || isPlaceholderBusinessName(name) ? FALLBACK_BUSINESS : name;
}

/** The first service that is a non-blank text or has a non-blank name, trimmed; else "your service". */
export function serviceSample(services: unknown): string {
  for (const item of Array.isArray(services) ? services : []) {
    const name =
      typeof item === 'string'
        ? item
        : typeof item === 'object' && item !== null
          ? (item as { name?: unknown }).name
          : undefined;
    if (typeof name === 'string' && name.trim() !== '') return name.trim();
  }
  return FALLBACK_SERVICE;
}

export function previewSamples(business: string, service: string): PreviewSamples {
  return { name: SAMPLE_FIRST_NAME, business, service, when: SAMPLE_WHEN, url: SAMPLE_REVIEW_LINK };
}

/** The banner's word for the answering mode. */
export function modeWord(mode: unknown): string {
  if (mode === 'active' || mode === 'live') return 'answering';
  if (mode === 'shadow') return 'watch first';
  if (mode === 'test') return 'practice';
  return 'off';
}

export const modeBanner = (mode: unknown) =>
  `Ruvo is in ${modeWord(mode)}. In watch-first, texts are logged as drafts and never sent. Answering still needs each toggle below turned on.`;

// ---- The rest of the overview ----

export interface ReactivationPreview {
  customer_id: string;
  customer_name: string;
  phone_e164: string;
  has_consent: boolean;
  message: string;
}

export interface ReactivationBatch {
  batch_id: string;
  count: number;
  previews: ReactivationPreview[];
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const objects = (value: unknown) => (Array.isArray(value) ? value.filter(isObject) : []);
const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

export function reactivationBatch(reply: unknown): ReactivationBatch {
  const r = isObject(reply) ? reply : {};
  return {
    batch_id: text(r.batch_id),
    count: count(r.count),
    previews: objects(r.previews).map((p) => ({
      customer_id: text(p.customer_id),
      customer_name: text(p.customer_name),
      phone_e164: text(p.phone_e164),
      has_consent: p.has_consent === true,
      message: text(p.message),
    })),
  };
}

export function approvalText(reply: unknown): string {
  const r = isObject(reply) ? reply : {};
  return `${count(r.accepted)} queued. In watch-first mode nothing is sent to customers. ${count(r.blocked)} blocked.`;
}

export interface TextingOverview {
  settings: WorkspaceSettings;
  mode: unknown;
  prospecting_notice: string;
  consent: { opted_in: number; opted_out: number };
  opt_outs: { phone_e164: string; source: string; source_at: string }[];
  audit: { id: string; status: string; purpose: string; reason: string; body_preview: string }[];
}

export function textingOverview(value: unknown): TextingOverview {
  const o = isObject(value) ? value : {};
  const consent = isObject(o.consent) ? o.consent : {};
  return {
    settings: isObject(o.settings) ? o.settings : {},
    mode: o.mode,
    prospecting_notice: text(o.prospecting_notice),
    consent: { opted_in: count(consent.opted_in), opted_out: count(consent.opted_out) },
    opt_outs: objects(o.opt_outs).map((e) => ({
      phone_e164: text(e.phone_e164),
      source: text(e.source),
      source_at: text(e.source_at),
    })),
    audit: objects(o.audit).map((e) => ({
      id: text(e.id),
      status: text(e.status),
      purpose: text(e.purpose),
      reason: text(e.reason),
      body_preview: text(e.body_preview),
    })),
  };
}

export const auditLine = (entry: { status: string; purpose: string; reason: string }) =>
  `${entry.status} · ${entry.purpose}${entry.reason ? ` · ${entry.reason}` : ''}`;
