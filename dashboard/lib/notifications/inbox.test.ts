import { describe, expect, it } from 'vitest';
import { inboxEmpty, inboxPath, kindLabel } from './inbox';

describe('the notification inbox', () => {
  it.each([
    [false, 0, '/v1/dashboard/notifications?unread_only=false&limit=50&offset=0'],
    [true, 50, '/v1/dashboard/notifications?unread_only=true&limit=50&offset=50'],
    [false, -3, '/v1/dashboard/notifications?unread_only=false&limit=50&offset=0'],
  ])('reads unread only %s at offset %s from %s', (unread, offset, path) => {
    expect(inboxPath(unread, offset)).toBe(path);
  });

  it.each([
    ['critical', 'Critical'],
    ['warning', 'Warning'],
    ['success', 'Success'],
    ['new_booking', 'Info'],
    ['toString', 'Info'],
    [undefined, 'Info'],
  ])('a %j notification is badged %s', (kind, label) => {
    expect(kindLabel(kind)).toBe(label);
  });

  it('keeps the two blanks of the caught-up text', () => {
    expect(inboxEmpty(true).description).toBe("You're caught up.  Toggle to “All” to see history.");
    expect(inboxEmpty(false).title).toBe('No notifications yet');
  });
});
