// The home summary, the trade's words for the revenue card, and this workspace's weekly insight.
import { pluralWord, professionTerms } from '../forms/professions';

export const HOME_KEY = '/v1/dashboard';
export const INSIGHTS_KEY = '/api/ruvo/insights';

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const count = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');

export interface HomeSummary {
  businessName: string;
  mock: boolean;
  clientId: string;
  revenue: { recoveredDollars: number; callsCaught: number; appointmentsBooked: number; reviewsRequested: number };
  attention: unknown;
  activeConversations: number;
  lastMessageAt: string;
  nextAppointment: { customerName: string; service: string; startsAt: string } | null;
}

export function readHomeSummary(reply: unknown): HomeSummary {
  const root = isRecord(reply) ? reply : {};
  const revenue = isRecord(root.revenue) ? root.revenue : {};
  const status = isRecord(root.ruvo_status) ? root.ruvo_status : {};
  const next = isRecord(root.next_appointment) ? root.next_appointment : null;
  return {
    businessName: text(root.business_name).trim(),
    mock: root.mock === true,
    clientId: typeof root.client_id === 'number' ? String(root.client_id) : text(root.client_id),
    revenue: {
      recoveredDollars: count(revenue.recovered_dollars),
      callsCaught: count(revenue.calls_caught),
      appointmentsBooked: count(revenue.appointments_booked),
      reviewsRequested: count(revenue.reviews_requested),
    },
    attention: root.attention,
    activeConversations: count(status.active_conversations),
    lastMessageAt: text(status.last_message_at),
    nextAppointment:
      next && text(next.starts_at)
        ? {
            customerName: text(next.customer_name) || 'Customer',
            service: text(next.service),
            startsAt: text(next.starts_at),
          }
        : null,
  };
}

/** The trade's word for an appointment and its plural ("job", "jobs"; "appointment" for an unknown trade). */
export function tradeWords(profession: unknown): { term: string; terms: string } {
  const term = professionTerms(profession).appointment;
  return { term, terms: pluralWord(term) };
}

export function revenueNote(profession: unknown): string {
  const { term, terms } = tradeWords(profession);
  return `Estimated from calls caught, ${terms} booked and reviews requested using average ${term} values — not invoiced amounts.`;
}

export interface InsightEntry {
  enoughData: boolean;
  message: string;
  conversations: number;
  bookings: number;
  outcomes: number;
}

/** This workspace's entry of the weekly insights; without one, not enough data yet. */
export function insightEntry(reply: unknown, clientId: string): InsightEntry {
  const clients = isRecord(reply) && Array.isArray(reply.clients) ? reply.clients.filter(isRecord) : [];
  const entry = clientId ? clients.find((client) => String(client.client_id ?? '') === clientId) : undefined;
  if (!entry) return { enoughData: false, message: 'Not enough data yet', conversations: 0, bookings: 0, outcomes: 0 };
  return {
    enoughData: entry.enough_data === true,
    message: text(entry.message).trim() || 'Not enough data yet',
    conversations: count(entry.conversations),
    bookings: count(entry.bookings),
    outcomes: count(entry.outcomes),
  };
}

export const NOT_ENOUGH_DATA_TAIL =
  '. Conversations, bookings, and outcomes will show here once Ruvo has handled a real call or message.';

/** "RUVO · MARCH 10 · this week" for today's date in the user's locale. */
export function revenueEyebrow(now: number, locale?: string, timeZone?: string): string {
  const date = new Intl.DateTimeFormat(locale, { month: 'long', day: 'numeric', timeZone }).format(new Date(now));
  return `RUVO · ${date.toUpperCase()} · this week`;
}

/** The learning card's state from the learning read. */
export type LearningCard =
  | { kind: 'loading' }
  | { kind: 'unavailable' }
  | { kind: 'pending'; title: string; count: number }
  | { kind: 'quiet' }
  | { kind: 'off' };

export function learningCard(reply: unknown, state: { loading: boolean; failed: boolean }): LearningCard {
  if (state.failed) return { kind: 'unavailable' };
  if (reply === undefined) return state.loading ? { kind: 'loading' } : { kind: 'unavailable' };
  if (!isRecord(reply)) return { kind: 'unavailable' };
  if (reply.enabled !== true) return { kind: 'off' };
  const pending = (Array.isArray(reply.suggestions) ? reply.suggestions.filter(isRecord) : []).filter(
    (suggestion) => suggestion.status === 'pending',
  );
  if (pending.length === 0) return { kind: 'quiet' };
  return { kind: 'pending', title: text(pending[0]!.title), count: pending.length };
}

export const suggestionsWaiting = (n: number) =>
  n === 1 ? '1 suggestion waiting for you.' : `${n} suggestions waiting for you.`;
