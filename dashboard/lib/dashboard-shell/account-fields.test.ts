import { describe, expect, it } from 'vitest';
import { accountMenuFields } from './account-fields';

const NOW = Date.parse('2026-03-10T15:00:00.000Z');

describe('account menu fields', () => {
  it.each([
    [
      'a full record',
      {
        display_name: ' Bob Smith ',
        email: 'bob@example.com',
        role: 'billing_admin',
        created_at: '2026-03-08T15:00:00Z',
      },
      { name: 'Bob Smith', role: 'Billing admin', joined: ' · Joined 2 days ago', initials: 'BE' },
    ],
    [
      'a blank display name',
      { display_name: '  ', email: 'bob@example.com', role: 'read_only' },
      { name: 'bob@example.com', role: 'Read only', joined: '', initials: 'BE' },
    ],
    [
      'a number as display name',
      { display_name: 42, email: 'bob@example.com', role: 'manager' },
      { name: 'bob@example.com', role: 'Manager', joined: '', initials: 'BE' },
    ],
    [
      'no text anywhere',
      { display_name: { first: 'Bob' }, email: 7, role: 3, created_at: 1_700_000_000 },
      { name: 'Signed in', role: 'Owner', joined: '', initials: '?' },
    ],
    ['no record', null, { name: 'Signed in', role: 'Owner', joined: '', initials: '?' }],
  ])('%s', (_name, user, fields) => expect(accountMenuFields(user, NOW)).toEqual(fields));
});
