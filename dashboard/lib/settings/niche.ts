// The knowledge pack screen's rules: the primary and secondary trade read from the niche add-on record, what a
// save sends, and what the two training forms send and say back.
import { INDUSTRIES } from '../business/industries';
import type { IndustryOption } from '../business/industry-filter';
import { normaliseProfession } from '../forms/professions';
import type { ToastInput } from '../toasts';
import { addonPayload } from './addons';
import { saveErrorToast } from './save';

export const NICHE_ADDON = 'niche';

export interface NicheForm {
  primary: string;
  secondary: string;
  /** Topics already known for the trade; sent back as read. */
  trained: number;
}

export function nicheForm(reply: unknown): NicheForm {
  const payload = addonPayload(reply);
  const secondaries = Array.isArray(payload.secondary_professions) ? payload.secondary_professions : [];
  return {
    primary: normaliseProfession(payload.primary_profession),
    secondary: normaliseProfession(secondaries[0]),
    trained:
      typeof payload.trained_intents === 'number' && Number.isFinite(payload.trained_intents)
        ? payload.trained_intents
        : 0,
  };
}

/** The secondary counts only when it is set and differs from the primary. */
export const effectiveSecondary = (form: Pick<NicheForm, 'primary' | 'secondary'>) =>
  form.secondary !== '' && form.secondary !== form.primary ? form.secondary : '';

/** The two writes of a save: the add-on payload first, then the workspace keys. */
export function nicheSaveBodies(form: NicheForm) {
  const secondary = effectiveSecondary(form);
  return {
    payload: {
      primary_profession: form.primary,
      secondary_professions: secondary ? [secondary] : [],
      trained_intents: form.trained,
    },
    settings: { primary_profession: form.primary || null, secondary_profession: secondary || null },
  };
}

export const saveButtonLabel = (form: Pick<NicheForm, 'primary' | 'secondary'>) =>
  effectiveSecondary(form) ? 'Train second profession' : 'Save profession';

export const primaryHint = (trained: number) =>
  trained > 0
    ? `${trained} topics Ruvo already knows for this trade.`
    : 'Pick your industry so Ruvo uses the right words. Add prices on Business so it can quote list prices.';

/** Every catalogue industry but the primary, by label. */
export function secondaryOptions(primary: string, industries: readonly IndustryOption[] = INDUSTRIES) {
  return industries
    .filter((industry) => industry.slug !== primary)
    .sort((a, b) => a.label.localeCompare(b.label, 'en-US'));
}

const countOf = (reply: unknown) => {
  const count = (reply as { entries_added?: unknown } | null)?.entries_added;
  return typeof count === 'number' && Number.isFinite(count) ? count : 0;
};

export function websiteTrainedToast(reply: unknown): ToastInput {
  const count = countOf(reply);
  const brief = (reply as { brief?: unknown } | null)?.brief;
  return {
    kind: 'success',
    title: 'Website training started',
    description:
      count > 0
        ? `${count} entries added to Ruvo's knowledge base.`
        : typeof brief === 'string' && brief !== ''
          ? brief
          : 'Training queued — check back shortly.',
  };
}

export const websiteFailedToast = (error: unknown): ToastInput =>
  saveErrorToast(error, { errorTitle: 'Training failed', errorFallback: "Couldn't train from that URL." });

export interface GbpFields {
  businessName: string;
  placeId: string;
  reviewUrl: string;
  services: string;
  hours: string;
}

export const EMPTY_GBP: GbpFields = { businessName: '', placeId: '', reviewUrl: '', services: '', hours: '' };

/** Services as typed: split at commas, semicolons and line breaks, trimmed, empty pieces dropped. */
export const splitServices = (text: string) =>
  text
    .split(/[,;\r\n]+/)
    .map((piece) => piece.trim())
    .filter((piece) => piece !== '');

/** Something to train from: a business name, services, a review link or hours. */
export const gbpHasInput = (fields: GbpFields) =>
  [fields.businessName, fields.services, fields.reviewUrl, fields.hours].some((value) => value.trim() !== '');

export function gbpBody(fields: GbpFields, primary: string): Record<string, unknown> {
  const body: Record<string, unknown> = {};
  const texts: [string, string][] = [
    ['business_name', fields.businessName],
    ['place_id', fields.placeId],
    ['review_url', fields.reviewUrl],
    ['hours_text', fields.hours],
  ];
  for (const [key, value] of texts) if (value.trim() !== '') body[key] = value.trim();
  body.services = splitServices(fields.services);
  if (primary) body.niche = primary;
  return body;
}

export function gbpTrainedToast(reply: unknown): ToastInput {
  const count = countOf(reply);
  const reviewUrl = (reply as { review_url?: unknown } | null)?.review_url;
  return {
    kind: 'success',
    title: 'Google Business profile trained',
    description:
      count > 0
        ? `${count} knowledge entries added${typeof reviewUrl === 'string' && reviewUrl !== '' ? ' · review link saved' : ''}.`
        : 'Profile saved.',
  };
}

export const gbpFailedToast = (error: unknown): ToastInput =>
  saveErrorToast(error, {
    errorTitle: 'GBP training failed',
    errorFallback: 'Paste a business name, services, or review URL.',
  });

export const nicheSavedToast: ToastInput = { kind: 'success', title: 'Niche settings saved' };

export const nicheSaveFailedToast = (error: unknown): ToastInput =>
  saveErrorToast(error, { errorFallback: "Couldn't save niche." });
