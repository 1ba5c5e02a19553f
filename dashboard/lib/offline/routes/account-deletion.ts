// Asking for the account to be deleted after a 30-day grace period, and taking the request back.

import { DASHBOARD_API as D } from '../../api/paths';
import type { BackendArea, BackendContext } from '../context';
import { asObject, isPlainObject, trimmedText, type JsonObject } from '../json';
import type { LocalRequest } from '../request';
import { route } from '../routing';

const GRACE_DAYS = 30;
const GRACE_MS = 2_592_000_000;

const NO_REQUEST: JsonObject = {
  pending: false,
  requested_at: null,
  scheduled_for: null,
  requested_by: null,
  reason: null,
};

function stored(context: BackendContext): JsonObject {
  const state = asObject(context.documents.loadDocument().extra).account_deletion;
  return { ...NO_REQUEST, ...(isPlainObject(state) ? state : {}) };
}

function store(context: BackendContext, state: JsonObject) {
  context.documents.patchDocument('extra', { account_deletion: state });
  return deletionView(context);
}

export function deletionView(context: BackendContext) {
  const state = stored(context);
  return {
    pending: state.pending === true,
    actionable: true,
    grace_days: GRACE_DAYS,
    requested_at: state.requested_at,
    scheduled_for: state.scheduled_for,
    requested_by: state.requested_by,
  };
}

export function requestDeletion(context: BackendContext, request: LocalRequest) {
  const identity = context.readIdentity();
  const reason = asObject(request.body).reason;
  return store(context, {
    pending: true,
    requested_at: context.times.nowIso(),
    scheduled_for: new Date(context.times.nowMs() + GRACE_MS).toISOString(),
    requested_by: identity.contactName ?? identity.email ?? identity.username ?? null,
    reason: typeof reason === 'string' ? (trimmedText(reason) ?? reason) : null,
  });
}

export function cancelDeletion(context: BackendContext) {
  return store(context, { ...NO_REQUEST });
}

export const accountDeletionRoutes: BackendArea = {
  'account-deletion': [
    route('GET', `${D}/account/delete`, deletionView),
    route('POST', `${D}/account/delete`, requestDeletion),
    route('DELETE', `${D}/account/delete`, cancelDeletion),
  ],
};
