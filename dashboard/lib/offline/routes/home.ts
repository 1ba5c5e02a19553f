// Home summary, the status snapshot, search and client error reports.

import { DASHBOARD_API as D } from '../../api/paths';
import type { BackendArea, BackendContext } from '../context';
import { conversationRows, documentList, documentMode, documentSettings, type LocalBffDocument } from '../document';
import { asObject, numberOr, textOr, type JsonObject } from '../json';
import type { LocalRequest } from '../request';
import { route } from '../routing';

const DAY_MS = 86_400_000;
const SEARCH_MIN_LENGTH = 2;
const SEARCH_HITS = 8;
const HOME_CONVERSATIONS = 4;

function openRows(doc: LocalBffDocument): JsonObject[] {
  return conversationRows(doc).filter((row) => row.status === 'open');
}

/** The greatest `last_message_at` text among the rows, or null. */
function lastMessageAt(rows: JsonObject[]): string | null {
  let latest: string | null = null;
  for (const row of rows) {
    const at = row.last_message_at;
    if (typeof at === 'string' && (latest === null || at > latest)) latest = at;
  }
  return latest;
}

/** The attention items the owner should see: the "not live" hint goes once answering is live. */
export function visibleAttention(doc: LocalBffDocument): JsonObject[] {
  const items = documentList(doc, 'attention');
  return documentMode(doc) === 'live' ? items.filter((item) => item.kind !== 'mode_not_live') : items;
}

function nextAppointment(doc: LocalBffDocument, nowMs: number): JsonObject | null {
  let next: JsonObject | null = null;
  for (const appointment of documentList(doc, 'appointments')) {
    const startsAt = appointment.starts_at;
    if (typeof startsAt !== 'string' || !(Date.parse(startsAt) > nowMs)) continue;
    if (next === null || startsAt < (next.starts_at as string)) next = appointment;
  }
  if (!next) return null;
  const { id, customer_name, service, starts_at, estimated_value_cents } = next;
  return { id, customer_name, service, starts_at, estimated_value_cents };
}

export function homeSummary(context: BackendContext) {
  const doc = context.documents.loadDocument();
  const settings = documentSettings(doc);
  const reports = asObject(doc.reports);
  const nowMs = context.times.nowMs();
  const mode = documentMode(doc);
  const live = mode === 'live';
  const recoveredCents = numberOr(reports.recovered_cents, 0);
  const allRows = conversationRows(doc);
  const open = openRows(doc);
  return {
    client_id: doc.client_id,
    business_name: settings.business_name,
    generated_at: context.times.nowIso(),
    mock: settings.demo_data,
    revenue: {
      period_start: new Date(nowMs - 6 * DAY_MS).toISOString(),
      period_end: context.times.nowIso(),
      recovered_cents: recoveredCents,
      recovered_dollars: Math.round(recoveredCents / 100),
      calls_caught: reports.calls_caught,
      appointments_booked: reports.jobs_booked,
      reviews_requested: reports.reviews_asked,
    },
    attention: visibleAttention(doc),
    active_conversations: open.slice(0, HOME_CONVERSATIONS).map((row) => ({
      id: row.id,
      customer_name: row.customer_name,
      channel: row.channel,
      preview: row.preview,
      state: row.state,
      started_at: row.started_at,
      last_message_at: row.last_message_at,
      estimated_value_cents: row.estimated_value_cents,
    })),
    next_appointment: nextAppointment(doc, nowMs),
    ruvo_status: {
      mode,
      active_conversations: open.length,
      last_message_at: lastMessageAt(allRows),
      health_level: live ? 'ok' : 'warn',
      health_detail: live
        ? 'Ruvo is live and answering on your behalf.'
        : "Ruvo is not live — switch to live when you're ready.",
    },
  };
}

export function snapshot(context: BackendContext) {
  const doc = context.documents.loadDocument();
  const rows = conversationRows(doc);
  return {
    client_id: doc.client_id,
    generated_at: context.times.nowIso(),
    mode: documentMode(doc),
    active_conversations: openRows(doc).length,
    attention_count: documentList(doc, 'attention').length,
    last_message_at: lastMessageAt(rows),
    unread_messages: rows.reduce((sum, row) => sum + numberOr(row.unread, 0), 0),
  };
}

function firstHits(records: JsonObject[], fields: readonly string[], needle: string): JsonObject[] {
  return records
    .filter((record) => fields.some((field) => textOr(record[field], '').toLowerCase().includes(needle)))
    .slice(0, SEARCH_HITS);
}

export function search(context: BackendContext, request: LocalRequest) {
  const needle = (request.query.q ?? '').trim().toLowerCase();
  if (needle.length < SEARCH_MIN_LENGTH) return { conversations: [], customers: [], appointments: [] };
  const doc = context.documents.loadDocument();
  return {
    conversations: firstHits(conversationRows(doc), ['customer_name', 'summary', 'preview'], needle),
    customers: firstHits(documentList(doc, 'customers'), ['name', 'phone', 'email'], needle),
    appointments: firstHits(documentList(doc, 'appointments'), ['customer_name', 'service', 'address'], needle),
  };
}

/** Error reports from screens are accepted and dropped: there is nobody offline to read them. */
export function acceptClientError() {
  return { accepted: true };
}

export const homeRoutes: BackendArea = {
  workspace: [route('GET', D, homeSummary), route('GET', `${D}/snapshot`, snapshot)],
  'client-errors': [route('POST', `${D}/client-errors`, acceptClientError)],
  'search-reports': [route('GET', `${D}/search`, search)],
};
