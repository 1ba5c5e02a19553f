import { describe, expect, it } from 'vitest';
import { badgeText, bellLabel, linkTarget, notificationTone, panelSummary, unreadCount } from './bell';

describe('the bell texts', () => {
  it.each<[number, string | null, string, string]>([
    [0, null, 'Notifications', "You're all caught up"],
    [2, '2', '2 unread notifications', '2 unread'],
    [9, '9', '9 unread notifications', '9 unread'],
    [12, '9+', '12 unread notifications', '12 unread'],
  ])('%i unread', (count, badge, label, summary) => {
    expect([badgeText(count), bellLabel(count), panelSummary(count)]).toEqual([badge, label, summary]);
  });

  it('reads the unread count and the tone defensively', () => {
    expect([unreadCount(undefined), unreadCount({ unread_count: -1 }), unreadCount({ unread_count: 3 })]).toEqual([
      0, 0, 3,
    ]);
    expect(['critical', 'warning', 'success', 'new_booking', undefined].map(notificationTone)).toEqual([
      'critical',
      'warning',
      'success',
      'neutral',
      'neutral',
    ]);
  });
});

describe('where a row link leads', () => {
  it.each<[unknown, unknown]>([
    ['/dashboard/appointments', { kind: 'app', path: '/dashboard/appointments' }],
    ['/dashboard/conversations/_?id=c1', { kind: 'app', path: '/dashboard/conversations/_?id=c1' }],
    ['//evil.test/x', null],
    ['/\\evil.test/x', null],
    ['https://ruvo.ai/help', { kind: 'web', url: 'https://ruvo.ai/help' }],
    ['http://example.com', { kind: 'web', url: 'http://example.com/' }],
    ['javascript:alert(1)', null],
    ['mailto:a@b.c', null],
    ['dashboard/x', null],
    ['', null],
    [null, null],
  ])('%j', (link, target) => {
    expect(linkTarget(link)).toEqual(target);
  });
});
