// Reading the owner's website into the draft: services, FAQs, hours, phone and city, as drafts the owner reviews.
import {
  layHours,
  sameHours,
  WIZARD_DEFAULT_HOURS,
  type DraftFaq,
  type DraftService,
  type OnboardingDraft,
} from './draft';

export const WEBSITE_READ_FAILED = "Couldn't read that website";
export const WEBSITE_READ_FALLBACK = 'Check the URL and try again. Ruvo only fetches public https pages.';

/** The address as the preview reads it: trimmed, https:// added unless it names http(s) already. */
export function normaliseWebsiteUrl(url: string): string {
  const trimmed = url.trim();
  return /^https?:\/\//i.test(trimmed) ? trimmed : `https://${trimmed}`;
}

export interface WebsitePreview {
  pages_fetched?: unknown;
  services?: unknown;
  faqs?: unknown;
  hours?: unknown;
  phone?: unknown;
  service_area?: unknown;
  address?: unknown;
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown) => (typeof value === 'string' ? value.trim() : '');
const list = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);

function websiteService(value: unknown): DraftService | null {
  if (!isRecord(value)) return null;
  const name = text(value.name);
  if (name === '') return null;
  const duration = value.duration_minutes;
  const price = value.price_cents;
  return {
    name,
    duration_minutes: typeof duration === 'number' && Number.isFinite(duration) && duration > 0 ? duration : 60,
    emergency: value.emergency === true,
    price_cents: typeof price === 'number' && Number.isFinite(price) && price >= 0 ? Math.round(price) : null,
    source: 'website',
  };
}

function websiteFaq(value: unknown): DraftFaq | null {
  if (!isRecord(value)) return null;
  const question = text(value.question);
  const answer = text(value.answer);
  return question && answer ? { question, answer, source: 'website' } : null;
}

/** The city a preview names: its service area, else the last part of an address of two parts or more. */
function websiteCity(preview: WebsitePreview): string {
  const area = text(preview.service_area);
  if (area) return area;
  const parts = text(preview.address)
    .split(',')
    .map((part) => part.trim());
  return parts.length >= 2 ? parts[parts.length - 1] : '';
}

/** The draft with the website's findings merged in; nothing the owner typed is replaced. */
export function mergeWebsite(draft: OnboardingDraft, preview: WebsitePreview): OnboardingDraft {
  const next: OnboardingDraft = { ...draft };
  const services = list(preview.services)
    .map(websiteService)
    .filter((row): row is DraftService => row !== null);
  const named = draft.services.filter((service) => service.name.trim() !== '');
  if (named.length === 0) {
    if (services.length > 0) next.services = services;
  } else {
    const seen = new Set(named.map((service) => service.name.trim().toLowerCase()));
    const added = services.filter((service) => {
      const key = service.name.toLowerCase();
      if (seen.has(key)) return false;
      seen.add(key);
      return true;
    });
    next.services = [...draft.services, ...added];
  }
  if (isRecord(preview.hours) && sameHours(draft.hours, WIZARD_DEFAULT_HOURS)) {
    next.hours = layHours(draft.hours, preview.hours);
    next.hoursFromWebsite = true;
  }
  const questions = new Set(draft.faqs.map((faq) => faq.question.trim().toLowerCase()));
  const faqs = [...draft.faqs];
  for (const faq of list(preview.faqs).map(websiteFaq)) {
    if (!faq || questions.has(faq.question.toLowerCase())) continue;
    questions.add(faq.question.toLowerCase());
    faqs.push(faq);
  }
  next.faqs = faqs;
  if (draft.businessPhone.trim() === '' && text(preview.phone)) next.businessPhone = text(preview.phone);
  if (draft.city.trim() === '') {
    const city = websiteCity(preview);
    if (city) next.city = city;
  }
  return next;
}

const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/** What the owner reads after a website was read. */
export function websiteMessage(preview: WebsitePreview): string {
  const pages = count(preview.pages_fetched);
  if (pages > 1) {
    const services = list(preview.services).length;
    const faqs = list(preview.faqs).length;
    return `Read ${pages} pages. ${services} ${services === 1 ? 'service' : 'services'} and ${faqs} ${faqs === 1 ? 'FAQ' : 'FAQs'} are drafts — nothing is saved until you tap Go live.`;
  }
  return 'Read your homepage. Review the drafts on the next steps — nothing is saved until you tap Go live.';
}
