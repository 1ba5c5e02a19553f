// The notification inbox and the owner-alert feed's catch-up list.
import { DASHBOARD_API as D, seg } from '../api/paths';
import { post, type ApiFetch } from '../api/request-options';

export function ownerAlertsApi(apiFetch: ApiFetch) {
  return {
    ownerAlertEvents: <T = unknown>(cursor: number, signal?: AbortSignal) =>
      apiFetch<T>(`${D}/owner-notifications/events?cursor=${Math.max(0, Math.floor(cursor))}`, { signal }),
    notifications: <T = unknown>(limit = 30) => apiFetch<T>(`${D}/notifications?limit=${seg(limit)}`),
    markNotificationRead: <T = unknown>(id: string) => apiFetch<T>(`${D}/notifications/${seg(id)}/read`, post()),
    markAllNotificationsRead: <T = unknown>() => apiFetch<T>(`${D}/notifications/read-all`, post()),
  };
}
