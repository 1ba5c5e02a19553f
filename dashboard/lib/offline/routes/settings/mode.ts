// The answering mode and its audit log.

import type { BackendContext } from '../../context';
import { documentList, documentMode, documentSettings } from '../../document';
import { asObject, textOr } from '../../json';
import { isApiMode, toApiMode, toDocumentMode } from '../../modes';
import type { LocalRequest } from '../../request';

const AUDIT_LENGTH = 20;
const REASON_LENGTH = 280;

export function getMode(context: BackendContext) {
  const doc = context.documents.loadDocument();
  return {
    current: toApiMode(documentMode(doc)),
    available: true,
    client_id: doc.client_id,
    updated_at: doc.generated_at,
    audit_log: documentList(doc, 'mode_change_audit_log'),
  };
}

export function setMode(context: BackendContext, request: LocalRequest) {
  const body = asObject(request.body);
  const wanted = body.mode;
  if (!isApiMode(wanted)) {
    context.refuse(`Unsupported mode: ${String(wanted)}.  Expected off | test | shadow | active.`);
  }
  const doc = context.documents.loadDocument();
  const from = documentMode(doc);
  const to = toDocumentMode(wanted);
  if (to === from) return getMode(context);
  const now = context.times.nowIso();
  const entry = { at: now, from, to, reason: textOr(body.reason, '').trim().slice(0, REASON_LENGTH) };
  const attention = documentList(doc, 'attention');
  context.documents.saveDocument({
    ...doc,
    settings: { ...documentSettings(doc), mode: to },
    attention: to === 'live' ? attention.filter((item) => item.kind !== 'mode_not_live') : attention,
    mode_change_audit_log: [entry, ...documentList(doc, 'mode_change_audit_log')].slice(0, AUDIT_LENGTH),
    generated_at: now,
  });
  return getMode(context);
}
