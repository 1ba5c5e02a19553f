import { describe, expect, it } from 'vitest';
import {
  approvalToast,
  draftHeading,
  draftRecipientLine,
  draftStatusLabel,
  draftSubject,
  isApprovable,
  readDrafts,
} from './drafts';

const [draft] = readDrafts({
  drafts: [{ id: 'd1', kind: 'no_show_risk_confirm', channel: 'email', to_address: 'a@b.co', status: 'pending' }],
});

describe('draft cards', () => {
  it('shows every underscore of the kind as a blank, and an empty subject as such', () => {
    expect(draftHeading(draft)).toBe('no show risk confirm · email');
    expect(draftSubject(draft)).toBe('(no subject)');
    expect(draftSubject({ ...draft, subject: 'Tomorrow' })).toBe('Tomorrow');
    expect(draftRecipientLine(draft)).toBe('To a@b.co · Waiting for you');
  });

  it.each([
    ['sent', 'Sent'],
    ['blocked', 'Blocked'],
    ['approved', 'Approved — not sent (watching first)'],
    ['pending', 'Waiting for you'],
    ['', 'Waiting for you'],
  ])('status %j reads %j', (status, label) => expect(draftStatusLabel(status)).toBe(label));

  it.each([
    ['pending', true],
    ['approved', false],
    ['sent', false],
  ])('a %s draft can be approved: %s', (status, approvable) => {
    expect(isApprovable({ ...draft, status })).toBe(approvable);
  });

  it('leaves out entries that are no draft, and reads fields of the wrong kind as empty', () => {
    expect(readDrafts({ drafts: [null, { kind: 'x' }, { id: 4, subject: 3 }] })).toEqual([
      { id: '4', kind: '', channel: '', subject: '', to_address: '', body: '', status: '', blocked_reason: '' },
    ]);
    expect(readDrafts(undefined)).toEqual([]);
  });
});

describe('approval toasts', () => {
  it.each([
    [
      { status: 'sent', to_address: 'ann@example.com' },
      { kind: 'success', title: 'Approved and sent', description: 'Email went to ann@example.com.' },
    ],
    [
      { status: 'blocked', blocked_reason: 'Quiet hours' },
      { kind: 'info', title: 'Not sent', description: 'Quiet hours' },
    ],
    [
      { status: 'blocked', blocked_reason: '' },
      {
        kind: 'info',
        title: 'Not sent',
        description: 'SMS was not sent. Check consent, quiet hours, or Settings → Texting.',
      },
    ],
    [
      { status: 'approved' },
      {
        kind: 'info',
        title: 'Approved',
        description: 'Ruvo is in watch-first mode, so this was not delivered to the customer.',
      },
    ],
  ])('%j', (reply, toast) => expect(approvalToast(reply)).toEqual(toast));
});
