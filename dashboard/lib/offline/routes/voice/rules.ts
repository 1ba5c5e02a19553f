// Phrase rules: what the voice agent says when a caller says something, kept in the document under `voice_rules`.

import { DASHBOARD_API as D } from '../../../api/paths';
import type { BackendArea, BackendContext } from '../../context';
import { documentList } from '../../document';
import { asObject, clamp, isFiniteNumber, trimmedText, type JsonObject } from '../../json';
import type { LocalRequest } from '../../request';
import { route } from '../../routing';

const RULES_KEY = 'voice_rules';
const DEFAULT_PRIORITY = 100;

/** A number truncated and held to 1..1000; anything else is not a priority. */
function priorityOf(value: unknown): number | null {
  return isFiniteNumber(value) ? clamp(Math.trunc(value), 1, 1000) : null;
}

function byPriority(rules: JsonObject[]): JsonObject[] {
  const created = (rule: JsonObject) => String(rule.created_at ?? '');
  return [...rules].sort((a, b) => {
    const order = (priorityOf(a.priority) ?? DEFAULT_PRIORITY) - (priorityOf(b.priority) ?? DEFAULT_PRIORITY);
    if (order !== 0) return order;
    return created(a) < created(b) ? -1 : created(a) > created(b) ? 1 : 0;
  });
}

/** A given trigger or response must say something. */
function checkedText(context: BackendContext, value: unknown, field: 'trigger' | 'response'): string {
  const text = trimmedText(value);
  if (text === null) context.refuse(`${field} must not be blank`);
  return text;
}

export function listRules(context: BackendContext) {
  return { rules: byPriority(documentList(context.documents.loadDocument(), RULES_KEY)) };
}

export function createRule(context: BackendContext, request: LocalRequest) {
  const body = asObject(request.body);
  const trigger = checkedText(context, body.trigger, 'trigger');
  const response = checkedText(context, body.response, 'response');
  const doc = context.documents.loadDocument();
  const now = context.times.nowIso();
  const rule: JsonObject = {
    id: context.ids.voiceRuleId(),
    client_id: doc.client_id,
    trigger,
    response,
    priority: priorityOf(body.priority) ?? DEFAULT_PRIORITY,
    enabled: body.enabled !== false,
    created_at: now,
    updated_at: now,
  };
  context.documents.patchDocument(RULES_KEY, [...documentList(doc, RULES_KEY), rule]);
  return { rule };
}

export function updateRule(context: BackendContext, request: LocalRequest, [id]: readonly string[]) {
  const body = asObject(request.body);
  const rules = documentList(context.documents.loadDocument(), RULES_KEY);
  const rule = rules.find((candidate) => candidate.id === id);
  if (!rule) context.refuse(`voice rule '${id}' not found`);
  const updated: JsonObject = { ...rule, updated_at: context.times.nowIso() };
  if (body.trigger !== undefined) updated.trigger = checkedText(context, body.trigger, 'trigger');
  if (body.response !== undefined) updated.response = checkedText(context, body.response, 'response');
  const priority = priorityOf(body.priority);
  if (priority !== null) updated.priority = priority;
  if (body.enabled !== undefined) updated.enabled = body.enabled !== false;
  context.documents.patchDocument(
    RULES_KEY,
    rules.map((candidate) => (candidate.id === id ? updated : candidate)),
  );
  return { rule: updated };
}

export function deleteRule(context: BackendContext, _request: LocalRequest, [id]: readonly string[]) {
  const rules = documentList(context.documents.loadDocument(), RULES_KEY);
  const kept = rules.filter((rule) => rule.id !== id);
  if (kept.length !== rules.length) context.documents.patchDocument(RULES_KEY, kept);
  return { removed: kept.length !== rules.length, rule_id: id };
}

export const voiceRuleRoutes: BackendArea = {
  voice: [
    route('GET', `${D}/voice/rules`, listRules),
    route('POST', `${D}/voice/rules`, createRule),
    route('PATCH', `${D}/voice/rules/<id>`, updateRule),
    route('DELETE', `${D}/voice/rules/<id>`, deleteRule),
  ],
};
