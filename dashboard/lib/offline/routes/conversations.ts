// Conversations, web-chat sessions and the call log.

import { DASHBOARD_API as D } from '../../api/paths';
import type { BackendArea, BackendContext } from '../context';
import { conversationRows, documentList } from '../document';
import { asList, asObject, type JsonObject } from '../json';
import type { LocalRequest } from '../request';
import { route } from '../routing';

const DEFAULT_PAGE = 50;
const DEFAULT_SESSIONS = 20;

/**
 * The document keeps `open`/`closed` (the home summary reads them); the conversation screens speak of `active` and
 * `completed`, so lists and details report those words.
 */
const SCREEN_STATUS: Readonly<Record<string, string>> = { open: 'active', closed: 'completed' };

function forScreens(row: JsonObject): JsonObject {
  const status = typeof row.status === 'string' ? SCREEN_STATUS[row.status] : undefined;
  return status === undefined ? row : { ...row, status };
}

export function listConversations(context: BackendContext, request: LocalRequest) {
  const all = conversationRows(context.documents.loadDocument());
  const smsOnly = (request.query.bucket ?? '').toLowerCase() === 'sms';
  const rows = smsOnly ? all.filter((row) => String(row.channel ?? '').toLowerCase() === 'sms') : all;
  return {
    conversations: rows.map(forScreens),
    total: rows.length,
    limit: rows.length > 0 ? rows.length : DEFAULT_PAGE,
    offset: 0,
  };
}

export function conversationDetail(context: BackendContext, _request: LocalRequest, [id]: readonly string[]) {
  const doc = context.documents.loadDocument();
  const row = conversationRows(doc).find((candidate) => candidate.id === id);
  if (!row) context.refuse(`Conversation ${id} not found`);
  const thread = asObject(asObject(doc.conversations).threads)[id];
  return { ...forScreens(row), messages: asList(thread) };
}

/** Takes the mode as given: the service decides what a mode means, the document only remembers it. */
export function setConversationMode(context: BackendContext, request: LocalRequest, [id]: readonly string[]) {
  const body = asObject(request.body);
  const mode = body.mode === undefined ? 'live' : String(body.mode);
  const rows = conversationRows(context.documents.loadDocument());
  if (rows.some((row) => row.id === id)) {
    context.documents.patchDocument('conversations', {
      list: rows.map((row) => (row.id === id ? { ...row, mode } : row)),
    });
  }
  return { ok: true, id, mode };
}

export function listChatSessions(context: BackendContext, request: LocalRequest) {
  const sessions = documentList(context.documents.loadDocument(), 'ace_sessions');
  const shown = request.query.active_only === 'true' ? sessions.filter((s) => s.state === 'active') : sessions;
  const asked = Number.parseInt(request.query.limit ?? '', 10);
  const limit = Number.isFinite(asked) ? Math.max(1, asked) : DEFAULT_SESSIONS;
  return { sessions: shown.slice(0, limit) };
}

/** A WAV file with a header and no samples: mono, 8000 Hz, 16-bit PCM. */
function silentWavDataUrl(): string {
  const bytes: number[] = [];
  const text = (value: string) => bytes.push(...[...value].map((char) => char.charCodeAt(0)));
  const u32 = (value: number) => bytes.push(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff, value >>> 24);
  const u16 = (value: number) => bytes.push(value & 0xff, (value >> 8) & 0xff);
  const rate = 8000;
  text('RIFF');
  u32(36);
  text('WAVEfmt ');
  u32(16);
  u16(1); // PCM
  u16(1); // mono
  u32(rate);
  u32(rate * 2); // bytes per second
  u16(2); // bytes per frame
  u16(16); // bits per sample
  text('data');
  u32(0);
  return `data:audio/wav;base64,${btoa(String.fromCharCode(...bytes))}`;
}

/** One example call, so the call log shows what a handled call looks like. */
export function callLogs(context: BackendContext) {
  return {
    call_logs: [
      {
        id: 'call-example-1',
        call_sid: 'CA00000000000000000000000000example',
        client_id: 'local',
        from_number: '+15555550123',
        to_number: '+15555550100',
        call_status: 'completed',
        direction: 'inbound',
        duration_seconds: 42,
        recorded_at: context.times.hoursFromNow(-3),
        transcript:
          'Customer: Hi, my kitchen sink is backing up.\nRuvo: I can get a drain cleaning on the book. Tuesday 2 pm work?',
        summary: 'Example missed-call text-back — drain cleaning booked.',
        summary_bullets: ['Kitchen sink backup', 'Booked Tuesday 2 pm'],
        intent_hints: ['book', 'drain'],
        recording_url: silentWavDataUrl(),
      },
    ],
    total: 1,
  };
}

export const conversationRoutes: BackendArea = {
  'customer-work': [
    route('GET', `${D}/ace/sessions`, listChatSessions),
    route('GET', `${D}/conversations`, listConversations),
    route('GET', `${D}/call-logs`, callLogs),
    route('GET', `${D}/conversations/<id>`, conversationDetail),
    route('POST', `${D}/conversations/<id>/mode`, setConversationMode),
  ],
};
