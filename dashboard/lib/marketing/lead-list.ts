// The lead list screen's rules: whether map search is ready, how a prospect is described, what a submit of the
// import form does, and the result lines and failure texts.
import { formatPhone } from '../phone';
import { BrainError } from './brain-error';
import { inFlight, type Lead, type OutreachQueue } from './outreach';

export const PROFESSIONS = ['HVAC', 'Electrical', 'Roofing', 'Cleaning', 'Landscaping'] as const;
export const DEFAULT_NICHE = 'general';
export const LEADS_FAILED = 'Could not load leads';
export const IMPORT_FAILED = 'Import failed';

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

const text = (value: unknown) => (typeof value === 'string' ? value.trim() : '');
const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/** Whether the marketing service can search a map for businesses, from its snapshot. */
export function mapsReadiness(snapshot: unknown): boolean {
  if (!isRecord(snapshot)) return false;
  if (isRecord(snapshot.lead_discovery)) return snapshot.lead_discovery.maps_ready === true;
  const runtime = isRecord(snapshot.runtime_mode) ? snapshot.runtime_mode : {};
  const maps = typeof runtime.maps === 'string' ? runtime.maps : 'in_memory';
  return maps !== 'in_memory';
}

const hasCoordinates = (lead: Lead) =>
  typeof lead.lat === 'number' &&
  Number.isFinite(lead.lat) &&
  typeof lead.lng === 'number' &&
  Number.isFinite(lead.lng);

/** "Denver · HVAC · (303) 555-0100 · no coordinates": where, what trade, the phone, and a note without a pin. */
export function prospectLine(lead: Lead): string {
  let line = [text(lead.city), text(lead.niche)].filter(Boolean).join(' · ') || '—';
  const phone = text(lead.phone);
  if (phone) line += ` · ${formatPhone(phone)}`;
  if (!hasCoordinates(lead)) line += ' · no coordinates';
  return line;
}

export function emptyProspectsText(ready: boolean | undefined): string {
  return ready === false
    ? 'Upload a CSV to fill this list. Maps scrape is offline, so nothing here is fabricated.'
    : 'Run a Maps scrape or upload a CSV. We only list what the brain actually stored.';
}

export function queueLine(queue: OutreachQueue): string {
  return `${inFlight(queue)} due to send · ${queue.sent} delivered · ${queue.failed} failed`;
}

export function runLine(reply: unknown): string {
  const run = isRecord(reply) ? reply : {};
  return `Last manual run: Sent ${count(run.sent)} · failed ${count(run.failed)} · skipped ${count(run.skipped)}`;
}

/** The queue card's text for a failure. */
export function queueErrorText(error: unknown): string {
  if (error instanceof BrainError) return error.message || `Brain returned ${error.status}`;
  return error instanceof Error ? error.message : String(error);
}

const messageOr = (error: unknown, fallback: string) =>
  error instanceof Error && error.message !== '' ? error.message : fallback;

export const leadsErrorText = (error: unknown) => messageOr(error, LEADS_FAILED);
export const importErrorText = (error: unknown) => messageOr(error, IMPORT_FAILED);

/** "Imported 3 leads from CSV." from the import reply (`imported`, or `persisted` from older services). */
export function importResult(reply: unknown): string {
  const body = isRecord(reply) ? reply : {};
  const n = typeof body.imported === 'number' ? body.imported : count(body.persisted);
  return `Imported ${n} ${n === 1 ? 'lead' : 'leads'} from CSV.`;
}

export function discoveryResult(reply: unknown): string {
  const body = isRecord(reply) ? reply : {};
  const sources = Array.isArray(body.sources) ? body.sources.filter((source) => typeof source === 'string') : [];
  return `Discovered ${count(body.discovered)}, saved ${count(body.persisted)} (sources: ${sources.length ? sources.join(', ') : 'none'}).`;
}

/** The search city: the first entry of the service area. */
export const serviceCity = (area: string) => area.split(',')[0].trim();

export interface ImportForm {
  file: Blob | null;
  area: string;
  profession: string;
  ready: boolean | undefined;
}

export type ImportPlan =
  | { kind: 'import'; file: Blob; niche: string }
  | { kind: 'discover'; city: string; niche: string }
  | { kind: 'maps-unavailable' }
  | { kind: 'incomplete' };

/** What a submit of the form does: a chosen file wins; a map search needs readiness, a city and a trade. */
export function planImport({ file, area, profession, ready }: ImportForm): ImportPlan {
  const niche = profession.trim();
  if (file) return { kind: 'import', file, niche: niche || DEFAULT_NICHE };
  if (ready === false) return { kind: 'maps-unavailable' };
  const city = serviceCity(area);
  if (!city || !niche) return { kind: 'incomplete' };
  return { kind: 'discover', city, niche };
}

export const mapsUnavailableText = (supportMailbox: string) =>
  `Upload a spreadsheet of local shops instead, or email ${supportMailbox} to turn on map search.`;
