// The profession deep dive offline: one interview session per workspace, kept in memory and under its own storage
// key, answered for every path under /v1/dashboard/deep-dive the interview knows.

import { DASHBOARD_API as D } from '../../api/paths';
import type { BackendArea, BackendContext } from '../context';
import { documentSettings } from '../document';
import {
  answer,
  complete,
  draftOf,
  editItem,
  findLiveItem,
  gapsOf,
  newSession,
  skip,
  viewOf,
  type DeepDiveItem,
  type DeepDiveSession,
} from '../deep-dive/interview';
import { asList, asObject, isPlainObject, textOr } from '../json';
import type { LocalRequest } from '../request';
import { route } from '../routing';
import { readStoredObject } from '../stored-json';

export const DEEP_DIVE_KEY_PREFIX = 'ruvo-deep-dive:';
export const NOT_STARTED = 'Profession Deep Dive has not been started';
export const ITEM_NOT_FOUND = 'deep dive item not found';

const BASE = `${D}/deep-dive`;
const STATUSES = ['in_progress', 'reviewing', 'completed'];
const ITEM_STATUSES = ['draft', 'approved', 'deleted'];

/** 32 hexadecimal digits: a random UUID without its dashes, else random digits ending in the time. */
function sessionIdMaker(context: BackendContext): () => string {
  return () => {
    const uuid = globalThis.crypto?.randomUUID?.();
    if (uuid) return uuid.replace(/-/g, '');
    const time = context.clock.now().toString(16);
    return `${context.ids.hex(Math.max(0, 32 - time.length))}${time}`;
  };
}

function storedItem(value: unknown): DeepDiveItem | null {
  if (!isPlainObject(value) || typeof value.id !== 'string' || typeof value.topic_id !== 'string') return null;
  return {
    id: value.id,
    topic_id: value.topic_id,
    part: typeof value.part === 'number' ? value.part : 0,
    title: textOr(value.title, ''),
    body: textOr(value.body, ''),
    tags: asList(value.tags).filter((tag): tag is string => typeof tag === 'string'),
    status: ITEM_STATUSES.includes(value.status as string) ? (value.status as DeepDiveItem['status']) : 'draft',
  };
}

/** A stored session read back; anything that is not one counts as none. */
function storedSession(value: Record<string, unknown> | null): DeepDiveSession | null {
  if (value === null || typeof value.session_id !== 'string' || !STATUSES.includes(value.status as string)) return null;
  return {
    session_id: value.session_id,
    client_id: textOr(value.client_id, ''),
    industry_id: textOr(value.industry_id, ''),
    status: value.status as DeepDiveSession['status'],
    topic_index: typeof value.topic_index === 'number' && value.topic_index >= 0 ? Math.floor(value.topic_index) : 0,
    followups_on_topic: typeof value.followups_on_topic === 'number' ? value.followups_on_topic : 0,
    items: asList(value.items)
      .map(storedItem)
      .filter((item): item is DeepDiveItem => item !== null),
    last_skipped_topic_id: typeof value.last_skipped_topic_id === 'string' ? value.last_skipped_topic_id : null,
  };
}

export function deepDiveRoutes(context: BackendContext): BackendArea {
  const sessions = new Map<string, DeepDiveSession>();
  const newId = sessionIdMaker(context);

  const clientId = () => context.documents.loadDocument().client_id;

  const find = (): DeepDiveSession | null => {
    const id = clientId();
    const known = sessions.get(id);
    if (known) return known;
    const stored = storedSession(readStoredObject(context.storage, DEEP_DIVE_KEY_PREFIX + id));
    if (stored) sessions.set(id, stored);
    return stored;
  };

  const store = (session: DeepDiveSession) => {
    sessions.set(session.client_id, session);
    try {
      context.storage.setItem(DEEP_DIVE_KEY_PREFIX + session.client_id, JSON.stringify(session));
    } catch {
      // the interview goes on in memory
    }
  };

  const getOrCreate = (): DeepDiveSession => {
    const found = find();
    if (found) return found;
    const profession = documentSettings(context.documents.loadDocument()).primary_profession;
    const created = newSession(newId(), clientId(), typeof profession === 'string' ? profession : '');
    store(created);
    return created;
  };

  const itemOf = (id: string) => {
    const session = find();
    if (!session) return context.refuse(NOT_STARTED);
    const item = findLiveItem(session, id);
    if (!item) return context.refuse(ITEM_NOT_FOUND);
    return { session, item };
  };

  /** An interview action on the session (made when there is none yet), stored afterwards. */
  const acting =
    (act: (session: DeepDiveSession, request: LocalRequest) => string | null | void) =>
    (_context: BackendContext, request: LocalRequest) => {
      const session = getOrCreate();
      const followUp = act(session, request) ?? null;
      store(session);
      return viewOf(session, followUp);
    };

  const onItem =
    (change: (item: DeepDiveItem, request: LocalRequest) => unknown) =>
    (_context: BackendContext, request: LocalRequest, [id]: readonly string[]) => {
      const { session, item } = itemOf(id);
      const reply = change(item, request);
      store(session);
      return reply;
    };

  return {
    'deep-dive': [
      route(['GET', 'POST'], `${BASE}/session`, () => viewOf(getOrCreate())),
      route('GET', `${BASE}/progress`, () => viewOf(getOrCreate()).progress),
      route('GET', `${BASE}/draft`, () => draftOf(find())),
      route('GET', `${BASE}/gaps`, () => gapsOf(find())),
      route(
        'POST',
        `${BASE}/answer`,
        acting((session, request) => answer(session, asObject(request.body).text, newId).followUp),
      ),
      route('POST', `${BASE}/skip`, acting(skip)),
      route('POST', `${BASE}/complete`, acting(complete)),
      route(
        'PATCH',
        `${BASE}/items/<id>`,
        onItem((item, request) => {
          editItem(item, asObject(request.body));
          return item;
        }),
      ),
      route(
        'POST',
        `${BASE}/items/<id>/approve`,
        onItem((item) => {
          item.status = 'approved';
          return item;
        }),
      ),
      route(
        'DELETE',
        `${BASE}/items/<id>`,
        onItem((item) => {
          item.status = 'deleted';
          return { id: item.id, status: 'deleted' };
        }),
      ),
    ],
  };
}
