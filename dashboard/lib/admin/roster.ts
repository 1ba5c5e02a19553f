// The roster of the other businesses under one account: the reply as the screen reads it, and its figures.
import { DASHBOARD_API as D } from '../api/paths';

export const ROSTER_KEY = `${D}/admin/roster`;

export interface RosterClient {
  client_id: string;
  business_name: string;
  level: string;
  notes: string[];
  arr_cents: number;
}

export interface RosterSummary {
  total: number;
  green: number;
  yellow: number;
  red: number;
  total_arr_cents: number;
}

export interface Roster {
  available: boolean;
  clients: RosterClient[];
  summary: RosterSummary | null;
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);
const text = (value: unknown) => (typeof value === 'string' ? value : '');

function readClient(value: unknown): RosterClient | null {
  if (!isObject(value)) return null;
  return {
    client_id: text(value.client_id),
    business_name: text(value.business_name),
    level: text(value.level),
    notes: Array.isArray(value.notes) ? value.notes.filter((note): note is string => typeof note === 'string') : [],
    arr_cents: count(value.arr_cents),
  };
}

export function readRoster(value: unknown): Roster {
  const reply = isObject(value) ? value : {};
  const clients = Array.isArray(reply.clients) ? reply.clients : [];
  const summary = isObject(reply.summary) ? reply.summary : null;
  return {
    available: reply.available === true,
    clients: clients.map(readClient).filter((client): client is RosterClient => client !== null),
    summary: summary && {
      total: count(summary.total),
      green: count(summary.green),
      yellow: count(summary.yellow),
      red: count(summary.red),
      total_arr_cents: count(summary.total_arr_cents),
    },
  };
}

/** Cents as whole US dollars, grouped: "$12,400". */
export const wholeDollars = (cents: number) =>
  `$${Math.round(cents / 100).toLocaleString('en-US', { maximumFractionDigits: 0 })}`;

/** The four tiles over the list. */
export function rosterTiles(summary: RosterSummary): [label: string, value: string][] {
  return [
    ['Clients', String(summary.total)],
    ['Healthy', String(summary.green)],
    ['At risk', String(summary.yellow + summary.red)],
    ['Yearly revenue', wholeDollars(summary.total_arr_cents)],
  ];
}

/** The businesses listed: none unless the account has others to list. */
export const listedClients = (roster: Roster) => (roster.available ? roster.clients : []);

export const clientNotes = (client: RosterClient) => (client.notes.length ? client.notes.join(' · ') : 'No notes yet');

export const ROSTER_ERROR_FALLBACK = 'Owner role required, or this list is offline.';
