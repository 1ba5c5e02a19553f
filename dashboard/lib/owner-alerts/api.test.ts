import { describe } from 'vitest';
import { D, encoded, hostile, itRequestsPaths, itSendsRequests } from '../testing/api-calls';
import { ownerAlertsApi } from './api';

describe('values in request paths', () => {
  itRequestsPaths(ownerAlertsApi, [
    ['catch-up', (api) => api.ownerAlertEvents(-3), `${D}/owner-notifications/events?cursor=0`],
    ['catch-up after a cursor', (api) => api.ownerAlertEvents(12), `${D}/owner-notifications/events?cursor=12`],
    ['bell list', (api) => api.notifications(), `${D}/notifications?limit=30`],
    ['mark one', (api) => api.markNotificationRead(hostile), `${D}/notifications/${encoded}/read`],
    ['mark all', (api) => api.markAllNotificationsRead(), `${D}/notifications/read-all`],
  ]);
  itSendsRequests(ownerAlertsApi, [
    ['mark one posts', (api) => api.markNotificationRead('n1'), { method: 'POST' }],
    ['mark all posts', (api) => api.markAllNotificationsRead(), { method: 'POST' }],
  ]);
});
