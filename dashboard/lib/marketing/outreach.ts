// The outreach screen's figures, queue rows and next steps, worked out from the marketing service's two reads.
import { isBrainUnavailable } from './brain-error';

export interface OutreachQueue {
  pending: number;
  sending: number;
  sent: number;
  failed: number;
  cancelled: number;
}

export interface OutreachSnapshot {
  queue: OutreachQueue;
  tenant_id: string;
}

export interface Lead {
  lead_id?: string;
  business_name?: string | null;
  city?: string | null;
  state?: string | null;
  niche?: string | null;
  phone?: string | null;
  lat?: unknown;
  lng?: unknown;
  score?: number | null;
  [field: string]: unknown;
}

export const HOT_SCORE = 80;
export const QUEUE_ROWS = 25;
export const LOAD_FAILED = 'Could not load outreach data';

export const EMPTY_SNAPSHOT: OutreachSnapshot = {
  queue: { pending: 0, sending: 0, sent: 0, failed: 0, cancelled: 0 },
  tenant_id: '',
};

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/** The outreach snapshot with every missing count read as 0. */
export function outreachSnapshotOf(reply: unknown): OutreachSnapshot {
  const queue = isRecord(reply) && isRecord(reply.queue) ? reply.queue : {};
  return {
    queue: {
      pending: count(queue.pending),
      sending: count(queue.sending),
      sent: count(queue.sent),
      failed: count(queue.failed),
      cancelled: count(queue.cancelled),
    },
    tenant_id: isRecord(reply) && typeof reply.tenant_id === 'string' ? reply.tenant_id : '',
  };
}

/** The leads of a lead-list reply, in reply order. */
export function leadsOf(reply: unknown): Lead[] {
  if (!isRecord(reply) || !Array.isArray(reply.leads)) return [];
  return reply.leads.filter(isRecord) as Lead[];
}

export const leadScore = (lead: Lead) => count(lead.score);
export const hotLeads = (leads: readonly Lead[]) => leads.filter((lead) => leadScore(lead) >= HOT_SCORE).length;
export const inFlight = (queue: OutreachQueue) => queue.pending + queue.sending;

const text = (value: unknown) => (typeof value === 'string' ? value.trim() : '');

export interface QueueRow {
  key: string;
  business: string;
  place: string;
  label: 'Hot' | 'Queued' | 'Needs score';
  score: number;
  paused: boolean;
}

/** The first leads as queue rows: who, where, and how warm. */
export function queueRows(leads: readonly Lead[]): QueueRow[] {
  return leads.slice(0, QUEUE_ROWS).map((lead, index) => {
    const score = leadScore(lead);
    const place = [text(lead.city), text(lead.state)].filter(Boolean).join(', ');
    return {
      key: text(lead.lead_id) || `lead-${index}`,
      business: text(lead.business_name) || 'Untitled lead',
      place: place || '—',
      label: score >= HOT_SCORE ? 'Hot' : score > 0 ? 'Queued' : 'Needs score',
      score,
      paused: score === 0,
    };
  });
}

export interface Figure {
  label: string;
  value: number;
  caption: string;
}

export function outreachFigures(snapshot: OutreachSnapshot, leads: readonly Lead[], loading: boolean): Figure[] {
  const { queue } = snapshot;
  return [
    {
      label: 'Leads in pipeline',
      value: leads.length,
      caption: loading ? 'Loading…' : 'From your saved lead list',
    },
    { label: 'Hot leads', value: hotLeads(leads), caption: 'Score 80+ — call these first' },
    { label: 'Messages sent', value: queue.sent, caption: 'Across all outreach steps' },
    {
      label: 'In flight',
      value: inFlight(queue),
      caption:
        queue.cancelled > 0 ? `${queue.cancelled} cancelled · ${queue.failed} failed` : 'Pending + sending right now',
    },
  ];
}

export function queueTrailing(queue: OutreachQueue, loading: boolean): string {
  return loading ? 'Loading…' : `${inFlight(queue)} in flight · ${queue.cancelled} cancelled`;
}

const plural = (n: number, one: string, many: string) => (n === 1 ? one : many);

/** What Ruvo should do next, most urgent first; a quiet line when there is nothing to do. */
export function playbookLines(snapshot: OutreachSnapshot, leads: readonly Lead[]): string[] {
  const hot = hotLeads(leads);
  const { pending, failed } = snapshot.queue;
  const lines: string[] = [];
  if (hot > 0) {
    lines.push(`Reach out to ${hot} hot ${plural(hot, 'prospect', 'prospects')} (score 80+) with a personal intro.`);
  }
  if (pending > 0) lines.push(`Send the ${pending} waiting ${plural(pending, 'message', 'messages')} in the queue.`);
  if (failed > 0) lines.push(`Review ${failed} failed ${plural(failed, 'send', 'sends')} and re-queue or cancel.`);
  if (leads.length === 0) {
    lines.push('Import a list of local businesses in Settings → Lead list so Ruvo has people to contact.');
  }
  if (lines.length === 0) lines.push('Outreach is quiet — check back after Ruvo finds more leads.');
  return lines;
}

export interface OutreachData {
  snapshot: OutreachSnapshot;
  leads: Lead[];
}

export type OutreachOutcome = { ok: true; data: OutreachData } | { ok: false; error: string };

const messageOf = (error: unknown) =>
  (error instanceof Error || isRecord(error)) && typeof error.message === 'string' && error.message !== ''
    ? error.message
    : LOAD_FAILED;

/**
 * What the two settled reads amount to. An absent service (404, 503) is no error: its part reads as empty. Any
 * other failure is the outcome, the snapshot's before the leads'.
 */
export function settleOutreach(
  snapshot: PromiseSettledResult<unknown>,
  leads: PromiseSettledResult<unknown>,
): OutreachOutcome {
  for (const result of [snapshot, leads]) {
    if (result.status === 'rejected' && !isBrainUnavailable(result.reason)) {
      return { ok: false, error: messageOf(result.reason) };
    }
  }
  return {
    ok: true,
    data: {
      snapshot: snapshot.status === 'fulfilled' ? outreachSnapshotOf(snapshot.value) : EMPTY_SNAPSHOT,
      leads: leads.status === 'fulfilled' ? leadsOf(leads.value) : [],
    },
  };
}
