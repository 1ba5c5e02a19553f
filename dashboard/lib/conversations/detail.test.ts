import { describe, expect, it } from 'vitest';
import {
  closedWindowText,
  DEFAULT_WINDOW_MESSAGE,
  deliveryToast,
  headerStatus,
  readConversation,
  switchTarget,
} from './detail';

describe('conversation record', () => {
  it('reads fields of the wrong kind as absent', () => {
    const detail = readConversation({
      id: 'c1',
      customer_name: 42,
      channel: null,
      emergency: 'yes',
      mode: 7,
      messages: [
        { id: 'm1', author: 'customer', text: 'Hi', at: '2026-03-04T15:00:00Z' },
        { id: 'm2', author: 'owner', text: { html: '<b>x</b>' } },
        null,
        'text',
        { author: 5, text: 'Bare' },
      ],
      messaging_window: 'closed',
      estimated_value_cents: '100',
    });
    expect(detail).toMatchObject({
      customer_name: null,
      channel: '',
      emergency: false,
      mode: '',
      messaging_window: null,
      estimated_value_cents: null,
      messages: [
        { id: 'm1', author: 'customer', text: 'Hi', at: '2026-03-04T15:00:00Z' },
        { id: 'm-4', author: '', text: 'Bare', at: null },
      ],
    });
  });

  it.each([[null], ['x'], [[]]])('refuses %j', (reply) => expect(readConversation(reply)).toBeNull());

  it.each([
    [{ emergency: true, mode: 'human' }, 'Emergency', 'crit'],
    [{ emergency: false, mode: 'human' }, "You're responding", 'warn'],
    [{ emergency: false, mode: 'auto' }, 'Ruvo handling', 'info'],
  ])('%j shows %j', (fields, label, tone) => expect(headerStatus(fields)).toEqual({ label, tone }));

  it.each([
    ['human', 'auto'],
    ['auto', 'human'],
    ['', 'human'],
  ])('a switch from %j asks for %j', (mode, target) => expect(switchTarget(mode)).toBe(target));
});

describe('messaging window', () => {
  it.each([
    ['instagram', { open: false, message: null }, DEFAULT_WINDOW_MESSAGE],
    ['Facebook', { open: false, message: 'Closed since Monday.' }, 'Closed since Monday.'],
    ['instagram', { open: true, message: 'x' }, null],
    ['instagram', null, null],
    ['sms', { open: false, message: null }, null],
  ])('%s with %j shows %j', (channel, messaging_window, banner) =>
    expect(closedWindowText({ channel, messaging_window })).toBe(banner),
  );
});

describe('delivery toast', () => {
  it.each([
    [{ delivery: { delivered: true, error: null } }, 'success', 'Reply sent', 'Customer will see your reply.'],
    [{}, 'success', 'Reply sent', 'Customer will see your reply.'],
    [null, 'success', 'Reply sent', 'Customer will see your reply.'],
    [
      { delivery: { delivered: false, error: null } },
      'info',
      'Saved — not sent',
      'Logged in the thread. Channel unavailable.',
    ],
    [
      { delivery: { delivered: false, error: '' } },
      'info',
      'Saved — not sent',
      'Logged in the thread. Channel unavailable.',
    ],
    [{ delivery: { delivered: false, error: 'Carrier down' } }, 'info', 'Saved — not sent', 'Carrier down'],
    [
      { delivery: { delivered: false, error: 'Outside the 24 hour window' } },
      'info',
      'Outside the 24-hour messaging window',
      'Outside the 24 hour window',
    ],
    [
      { delivery: { error: 'Window of 24 hours nearly over' } },
      'success',
      'Outside the 24-hour messaging window',
      'Customer will see your reply.',
    ],
    [{ delivery: { delivered: 0, error: 5 } }, 'success', 'Reply sent', 'Customer will see your reply.'],
  ])('%j gives a %s toast %j', (reply, kind, title, description) =>
    expect(deliveryToast(reply)).toEqual({ kind, title, description }),
  );
});
