// An add-on's stored payload as the request screens read it: its cache key, and a missing payload read as empty.
import { DASHBOARD_API as D, seg } from '../api/paths';

export type AddonId = 'branding' | 'compliance' | 'reputation' | 'workflows';

export const addonKey = (id: AddonId): string => `${D}/addons/${seg(id)}`;

export type Payload = Record<string, unknown>;

const isObject = (value: unknown): value is Payload =>
  value !== null && typeof value === 'object' && !Array.isArray(value);

/** The payload of a reply; anything that is not an object reads as an empty one. */
export const payloadOf = (reply: unknown): Payload => (isObject(reply) && isObject(reply.payload) ? reply.payload : {});

/** An id for a new entry: the prefix and the time in milliseconds written in base 36. */
export const newEntryId = (prefix: 'case' | 'wf', now: number): string => `${prefix}-${now.toString(36)}`;

const text = (value: unknown, fallback = ''): string =>
  typeof value === 'string' ? value : value === null || value === undefined ? fallback : String(value);

// ---- Branding ----

export interface BrandingForm {
  logo_url: string;
  primary_color: string;
  accent_color: string;
  custom_domain: string;
  from_address: string;
}

const BRANDING_DEFAULTS: BrandingForm = {
  logo_url: '',
  primary_color: '#d6b15a',
  accent_color: '#1a1a1a',
  custom_domain: '',
  from_address: '',
};

export function brandingForm(payload: Payload): BrandingForm {
  const form = { ...BRANDING_DEFAULTS };
  for (const key of Object.keys(form) as (keyof BrandingForm)[]) form[key] = text(payload[key], BRANDING_DEFAULTS[key]);
  return form;
}

export const brandingPatch = (form: BrandingForm): BrandingForm => ({
  logo_url: form.logo_url.trim(),
  primary_color: form.primary_color,
  accent_color: form.accent_color,
  custom_domain: form.custom_domain.trim(),
  from_address: form.from_address.trim(),
});

// ---- Compliance ----

export interface ComplianceForm {
  baa_signed: boolean;
  baa_signed_at: string | null;
  encrypt_transcripts: boolean;
  retention_years: number;
  hipaa_mode: boolean;
}

export const DEFAULT_RETENTION_YEARS = 6;

export function complianceForm(payload: Payload): ComplianceForm {
  return {
    baa_signed: payload.baa_signed === true,
    baa_signed_at: typeof payload.baa_signed_at === 'string' ? payload.baa_signed_at : null,
    encrypt_transcripts: payload.encrypt_transcripts !== false,
    retention_years:
      typeof payload.retention_years === 'number' && Number.isFinite(payload.retention_years)
        ? payload.retention_years
        : DEFAULT_RETENTION_YEARS,
    hipaa_mode: payload.hipaa_mode === true,
  };
}

/** What the retention box holds as a number: anything that is not a number, or 0, is the default. */
export function retentionYears(typed: string): number {
  const value = Number(typed);
  return typed.trim() === '' || !Number.isFinite(value) || value === 0 ? DEFAULT_RETENTION_YEARS : value;
}

/** The saved form: a first request of the agreement is stamped now, a later one keeps its time, none is null. */
export const compliancePatch = (form: ComplianceForm, nowIso: string): ComplianceForm => ({
  ...form,
  baa_signed_at: form.baa_signed ? (form.baa_signed_at ?? nowIso) : null,
});

// ---- Reputation cases and workflow briefs ----

export interface ReputationCase {
  id: string;
  review_url: string;
  context: string;
  status: string;
  created_at: string;
}

export interface WorkflowItem {
  id: string;
  brief: string;
  status: string;
  created_at: string;
}

const entries = (value: unknown): Payload[] =>
  Array.isArray(value) ? value.map((entry) => (isObject(entry) ? entry : {})) : [];

export const reputationCases = (payload: Payload): ReputationCase[] =>
  entries(payload.cases).map((entry, index) => ({
    id: typeof entry.id === 'string' && entry.id ? entry.id : `case-${index}`,
    review_url: text(entry.review_url),
    context: text(entry.context),
    status: text(entry.status, 'open') || 'open',
    created_at: text(entry.created_at),
  }));

export const workflowItems = (payload: Payload): WorkflowItem[] =>
  entries(payload.items).map((entry, index) => ({
    id: typeof entry.id === 'string' && entry.id ? entry.id : `wf-${index}`,
    brief: text(entry.brief),
    status: text(entry.status, 'requested') || 'requested',
    created_at: text(entry.created_at),
  }));

export function withNewCase(cases: readonly ReputationCase[], url: string, context: string, now: Date) {
  return {
    cases: [
      ...cases,
      {
        id: newEntryId('case', now.getTime()),
        review_url: url.trim(),
        context: context.trim(),
        status: 'open',
        created_at: now.toISOString(),
      },
    ],
  };
}

export function withNewWorkflow(items: readonly WorkflowItem[], brief: string, now: Date) {
  return {
    items: [
      ...items,
      { id: newEntryId('wf', now.getTime()), brief: brief.trim(), status: 'requested', created_at: now.toISOString() },
    ],
  };
}
