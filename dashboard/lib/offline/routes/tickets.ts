// The ticket queue and the helpdesk connection. Tickets live in memory for the page's life: they, their counter
// and the queue's switches start empty, at 1 and off on every page load, whatever the stored settings say.

import { DASHBOARD_API as D } from '../../api/paths';
import type { BackendArea, BackendContext } from '../context';
import { ticketDisplayNumber, ticketId } from '../ids';
import { asObject, trimmedText, type JsonObject } from '../json';
import type { LocalRequest } from '../request';
import { route } from '../routing';
import { LIVE_BRAIN_ONLY } from './network-only';

export const TICKETS_OFF = 'Turn on Tickets in Settings before using the queue';
export const HELPDESK_UNREACHABLE = 'Offline mode cannot reach a live helpdesk.';
/** Who the back end writes as the author of the notes it adds. */
const LOCAL_ACTOR = 'local-owner';

const PROVIDERS = [
  ['zendesk', 'Zendesk'],
  ['jira', 'Jira Service Management'],
  ['connectwise', 'ConnectWise PSA'],
  ['autotask', 'Datto Autotask'],
  ['servicenow', 'ServiceNow'],
  ['email', 'Email to ticket'],
  ['webhook', 'Zapier catch hook'],
] as const;

const DONE = ['resolved', 'closed'];

interface TicketStore {
  /** Newest first. */
  tickets: JsonObject[];
  next: number;
}

const textOrNull = (value: unknown) => (typeof value === 'string' ? value : null);
const textOrBlank = (value: unknown) => (typeof value === 'string' ? value : '');
const notesOf = (ticket: JsonObject) => (Array.isArray(ticket.notes) ? (ticket.notes as JsonObject[]) : []);

function note(ticket: JsonObject, at: string, fields: Partial<JsonObject> & { id: string; kind: string }): JsonObject {
  return {
    ticket_id: ticket.id,
    actor_user_id: LOCAL_ACTOR,
    from_value: null,
    to_value: null,
    body: '',
    created_at: at,
    ...fields,
  };
}

export function connectionView(context: BackendContext) {
  const switches = context.ticketSwitches.current();
  const provider = switches.ticketing_sync_provider || 'noop';
  const emailTo = switches.ticketing_sync_email_to;
  const enabled = switches.ticketing_sync_enabled;
  return {
    provider,
    enabled,
    connected: (provider === 'email' && emailTo !== '') || (enabled && provider !== 'noop'),
    direction: switches.ticketing_sync_direction,
    email_to: emailTo,
    display_name: emailTo || null,
    masked_fields: emailTo ? { email_to: emailTo } : {},
    last_error: null,
    note: enabled
      ? 'New tickets copy out when a system is connected.'
      : 'Tickets stay in Ruvo until you connect a system and turn copy-out on.',
    providers: PROVIDERS.map(([id, title]) => ({ id, title, summary: '' })),
  };
}

export function saveConnection(context: BackendContext, request: LocalRequest) {
  const body = asObject(request.body);
  const emailTo = body.email_to ?? asObject(body.fields).email_to;
  context.ticketSwitches.update({
    ticketing_sync_enabled: Boolean(body.enabled),
    ticketing_sync_provider: textOrBlank(body.provider),
    ticketing_sync_direction: typeof body.direction === 'string' ? body.direction : 'outbound',
    ticketing_sync_email_to: textOrBlank(emailTo),
  });
  return connectionView(context);
}

/** Nothing outside can be reached offline, so a test never reports a connection. */
export function testConnection(context: BackendContext) {
  return { ok: false, provider: connectionView(context).provider, error: HELPDESK_UNREACHABLE };
}

export function ticketRoutes(): BackendArea {
  const store: TicketStore = { tickets: [], next: 1 };

  const find = (context: BackendContext, id: string): JsonObject => {
    const ticket = store.tickets.find((candidate) => candidate.id === id);
    if (!ticket) context.refuse('ticket not found');
    return ticket;
  };

  /** Replaces the ticket in the store and answers with it. */
  const update = (ticket: JsonObject, changes: JsonObject): JsonObject => {
    const updated = { ...ticket, ...changes };
    store.tickets = store.tickets.map((candidate) => (candidate.id === ticket.id ? updated : candidate));
    return updated;
  };

  function list(context: BackendContext, request: LocalRequest) {
    if (!context.ticketSwitches.current().ticketing_enabled) return { tickets: [], total: 0, enabled: false };
    const status = (request.query.status ?? '').toLowerCase();
    const q = (request.query.q ?? '').toLowerCase();
    const assignedTo = request.query.assigned_to;
    const tickets = store.tickets.filter((ticket) => {
      if (status === 'open_queue' && DONE.includes(String(ticket.status))) return false;
      if (status !== '' && status !== 'all' && status !== 'open_queue' && ticket.status !== status) return false;
      const haystack = [ticket.summary, ticket.description, ticket.display_number].map(textOrBlank);
      if (q !== '' && !haystack.some((text) => text.toLowerCase().includes(q))) return false;
      return assignedTo === undefined || ticket.assigned_to_user_id === assignedTo;
    });
    return { tickets, total: tickets.length, enabled: true };
  }

  function create(context: BackendContext, request: LocalRequest) {
    if (!context.ticketSwitches.current().ticketing_enabled) context.refuse(TICKETS_OFF);
    const body = asObject(request.body);
    const summary = trimmedText(body.summary);
    if (summary === null) context.refuse('summary is required');
    const number = store.next;
    store.next += 1;
    const now = context.times.nowIso();
    const ticket: JsonObject = {
      id: ticketId(number),
      client_id: 'local',
      number,
      display_number: ticketDisplayNumber(number),
      status: 'open',
      priority: trimmedText(body.priority) ?? 'normal',
      summary,
      description: trimmedText(body.description) ?? summary,
      category: textOrBlank(body.category),
      assigned_to_user_id: textOrNull(body.assigned_to_user_id),
      contact_name: textOrBlank(body.contact_name),
      contact_phone: textOrBlank(body.contact_phone),
      contact_email: textOrNull(body.contact_email),
      conversation_id: null,
      call_sid: null,
      channel: 'dashboard',
      source: 'manual',
      created_at: now,
      updated_at: now,
      first_response_at: null,
      resolved_at: null,
      closed_at: null,
      caller_notify_status: 'none',
      caller_notify_body: '',
      caller_confirmed_at: null,
      caller_notify_error: '',
      shadowed: false,
      sync_provider: null,
      sync_external_id: null,
      sync_external_url: null,
      sync_status: 'none',
      sync_error: '',
    };
    ticket.notes = [note(ticket, now, { id: `tke_local_${number}`, kind: 'created', to_value: 'open', body: summary })];
    store.tickets = [ticket, ...store.tickets];
    return ticket;
  }

  function patch(context: BackendContext, request: LocalRequest, [id]: readonly string[]) {
    const ticket = find(context, id);
    const body = asObject(request.body);
    const changes: JsonObject = { updated_at: context.times.nowIso() };
    for (const key of ['summary', 'description', 'category', 'priority', 'status']) {
      if (typeof body[key] === 'string') changes[key] = body[key];
    }
    if (changes.status === 'resolved' && ticket.resolved_at == null) changes.resolved_at = changes.updated_at;
    return update(ticket, changes);
  }

  function comment(context: BackendContext, request: LocalRequest, [id]: readonly string[]) {
    const ticket = find(context, id);
    const body = trimmedText(asObject(request.body).body);
    if (body === null) context.refuse('note cannot be empty');
    const now = context.times.nowIso();
    const notes = notesOf(ticket);
    return update(ticket, {
      notes: [...notes, note(ticket, now, { id: `tke_${notes.length + 1}`, kind: 'comment', body })],
      first_response_at: ticket.first_response_at ?? now,
      updated_at: now,
    });
  }

  function assign(context: BackendContext, request: LocalRequest, [id]: readonly string[]) {
    const ticket = find(context, id);
    const body = asObject(request.body);
    const claim = body.claim === true;
    // A claim is the signed-in owner's, whose user id offline is the workspace's client id.
    const assignee = claim ? context.documents.loadDocument().client_id : textOrNull(body.assigned_to_user_id);
    const now = context.times.nowIso();
    const notes = notesOf(ticket);
    const assigned = note(ticket, now, {
      id: `tke_as_${notes.length + 1}`,
      kind: 'assigned',
      from_value: ticket.assigned_to_user_id ?? null,
      to_value: assignee,
      body: claim ? 'claimed' : 'assigned',
    });
    return update(ticket, {
      assigned_to_user_id: assignee,
      ...(claim ? { status: 'in_progress' } : {}),
      notes: [...notes, assigned],
      first_response_at: ticket.first_response_at ?? now,
      updated_at: now,
    });
  }

  /** Approving would text the caller; nothing can be sent offline. */
  function approve(context: BackendContext, _request: LocalRequest, [id]: readonly string[]) {
    find(context, id);
    return context.refuse(LIVE_BRAIN_ONLY);
  }

  function skipNotify(context: BackendContext, _request: LocalRequest, [id]: readonly string[]) {
    const ticket = find(context, id);
    return update(ticket, { caller_notify_status: 'blocked', updated_at: context.times.nowIso() });
  }

  return {
    'tickets-and-network-only': [
      route('GET', `${D}/tickets`, list),
      route('POST', `${D}/tickets`, create),
      route('GET', `${D}/ticketing/connection`, connectionView),
      route('PUT', `${D}/ticketing/connection`, saveConnection),
      route('POST', `${D}/ticketing/connection/test`, testConnection),
      // Sharing the steps e-mails them; nothing can be sent offline.
      route<BackendContext>('POST', `${D}/ticketing/connection/share-steps`, (context) =>
        context.refuse(LIVE_BRAIN_ONLY),
      ),
      route('GET', `${D}/tickets/<id>`, (context: BackendContext, _request, [id]) => find(context, id)),
      route('PATCH', `${D}/tickets/<id>`, patch),
      route('POST', `${D}/tickets/<id>/comment`, comment),
      route('POST', `${D}/tickets/<id>/assign`, assign),
      route('POST', `${D}/tickets/<id>/approve`, approve),
      route('POST', `${D}/tickets/<id>/skip-notify`, skipNotify),
    ],
  };
}
