// The notification inbox and the owner-alert preferences, devices and feed.

import { DASHBOARD_API as D } from '../../api/paths';
import type { BackendArea, BackendContext } from '../context';
import { notificationItems } from '../document';
import { asObject, isPlainObject, trimmedText, type JsonObject } from '../json';
import type { LocalRequest } from '../request';
import { route } from '../routing';
import { OWNER_ALERT_SETTINGS_DEFAULTS } from '../../owner-alerts/kinds';

const DEFAULT_PAGE = 50;

export function listNotifications(context: BackendContext, request: LocalRequest) {
  const items = notificationItems(context.documents.loadDocument());
  const shown = request.query.unread_only === 'true' ? items.filter((item) => !item.is_read) : items;
  return {
    items: shown,
    unread_count: items.filter((item) => !item.is_read).length,
    total: shown.length,
    // The page size is what was returned; the `limit` parameter is not applied offline.
    limit: shown.length > 0 ? shown.length : DEFAULT_PAGE,
    offset: 0,
  };
}

export function markNotificationRead(context: BackendContext, _request: LocalRequest, [id]: readonly string[]) {
  const items = notificationItems(context.documents.loadDocument());
  if (items.some((item) => item.id === id && item.is_read !== true)) {
    context.documents.patchDocument('notifications', {
      items: items.map((item) => (item.id === id ? { ...item, is_read: true } : item)),
    });
  }
  return { ok: true, id };
}

export function markAllNotificationsRead(context: BackendContext) {
  const items = notificationItems(context.documents.loadDocument());
  context.documents.patchDocument('notifications', {
    items: items.map((item) => ({ ...item, is_read: true })),
    last_read_all_at: context.times.nowIso(),
  });
  return { ok: true, marked: items.length };
}

function ownerAlertPrefs(context: BackendContext): JsonObject {
  const stored = asObject(context.documents.loadDocument().extra).owner_notification_prefs;
  return { ...OWNER_ALERT_SETTINGS_DEFAULTS, ...(isPlainObject(stored) ? stored : {}) };
}

export function getOwnerAlertPrefs(context: BackendContext) {
  return { settings: ownerAlertPrefs(context) };
}

export function patchOwnerAlertPrefs(context: BackendContext, request: LocalRequest) {
  const settings = { ...ownerAlertPrefs(context), ...asObject(request.body) };
  context.documents.patchDocument('extra', { owner_notification_prefs: settings });
  return { settings };
}

/** Push devices are acknowledged but not kept: nothing offline can push to them. */
export function registerDevice(context: BackendContext, request: LocalRequest) {
  const body = asObject(request.body);
  const deviceId = trimmedText(body.device_id);
  return {
    device: {
      id: `local-${deviceId ?? 'device'}`,
      platform: trimmedText(body.platform) ?? 'ios',
      device_id: deviceId ?? 'device',
      app_version: trimmedText(body.app_version) ?? '',
      created_at: context.times.nowIso(),
    },
  };
}

export function removeDevice() {
  return { removed: true };
}

/** No owner alerts are raised offline, so the feed is always empty. */
export function ownerAlertFeed() {
  return { items: [], cursor: 0 };
}

export const notificationsRoutes: BackendArea = {
  workspace: [
    route('GET', `${D}/notifications`, listNotifications),
    route('POST', `${D}/notifications/<id>/read`, markNotificationRead),
    route('POST', `${D}/notifications/read-all`, markAllNotificationsRead),
    route('GET', `${D}/owner-notifications/settings`, getOwnerAlertPrefs),
    route('PATCH', `${D}/owner-notifications/settings`, patchOwnerAlertPrefs),
    route('POST', `${D}/owner-notifications/devices`, registerDevice),
    route('DELETE', `${D}/owner-notifications/devices/<id>`, removeDevice),
    route('GET', `${D}/owner-notifications/events`, ownerAlertFeed),
    route('GET', `${D}/owner-notifications/stream`, ownerAlertFeed),
  ],
};
