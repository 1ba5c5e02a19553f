import { describe, expect, it } from 'vitest';
import { normaliseAppointment } from '../calendar/normalise';
import type { NormalisedAppointment } from '../calendar/types';
import { recentActivity } from './activity';
import { attentionTarget, readAttention, visibleAttention } from './attention';
import { setupChecklist, setupDone, type ChecklistInputs } from './checklist';
import { lastSevenDaysDollars, mayNotShow, todayOnTheBooks } from './schedule';
import { insightEntry, learningCard, readHomeSummary, revenueEyebrow, revenueNote, tradeWords } from './summary';

const NOW = Date.parse('2026-03-10T15:00:00Z');
const MIN = 60_000;
const at = (offsetMinutes: number) => new Date(NOW + offsetMinutes * MIN).toISOString();
const appointment = (id: string, startsAt: string, fields: Record<string, unknown> = {}) =>
  normaliseAppointment({ id, customer_name: `C${id}`, service: 'Drain', starts_at: startsAt, ...fields })!;

const inputs = (fields: Partial<ChecklistInputs> = {}): ChecklistInputs => ({
  mode: null,
  onboardingFlag: false,
  ...fields,
});
const settings = (values: Record<string, unknown>, rest: Record<string, unknown> = {}) => ({
  settings: values,
  ...rest,
});

describe('setup checklist done tests', () => {
  it.each([
    ['a real name in the settings', { settings: settings({ business_name: 'Acme' }) }, true],
    [
      'a placeholder everywhere',
      { settings: settings({ business_name: 'Workspace' }, { client: { name: 'ruvo' } }) },
      false,
    ],
    ['the user record', { userBusinessName: 'Bright Pipes' }, true],
    ['only the summary', { summaryBusinessName: 'Bright Pipes' }, true],
  ] as const)('business: %s → %s', (_name, fields, done) => {
    expect(setupDone(inputs(fields as Partial<ChecklistInputs>)).business).toBe(done);
  });

  it.each([
    ['a named service and an open day', { services: ['Drains'], hours: { monday: { closed: false } } }, true],
    [
      'an object service and times without a flag',
      { services: [{ name: 'Drains' }], hours: { monday: { open: '08:00', close: '17:00' } } },
      true,
    ],
    [
      'closed-only hours',
      { services: ['Drains'], hours: { monday: { open: '08:00', close: '17:00', closed: true } } },
      false,
    ],
    ['blank services', { services: [' ', { name: '' }], hours: { monday: { closed: false } } }, false],
    ['no hours', { services: ['Drains'] }, false],
  ])('hours and services: %s → %s', (_name, values, done) => {
    expect(setupDone(inputs({ settings: settings(values) })).hours_services).toBe(done);
  });

  it.each([
    ['a number', { channels: { phone_numbers: [{ number: '+1555' }] } }, true],
    ['a verified kept number', { channels: { phone_numbers: [] }, byoNumber: { verified: true } }, true],
    ['neither', { channels: {}, byoNumber: { verified: false } }, false],
    ['failed reads', {}, false],
  ])('phone: %s → %s', (_name, fields, done) => {
    expect(setupDone(inputs(fields)).phone).toBe(done);
  });

  it.each([
    [{ website_chat: true }, 'website_chat', true],
    [{ website_chat: 'yes' }, 'website_chat', false],
    [{ outlook: true }, 'calendar', true],
    [{ google_calendar: true }, 'calendar', true],
    [{ google_business: true }, 'calendar', false],
  ] as const)('integrations %j make %s %s', (integrations, step, done) => {
    expect(setupDone(inputs({ settings: settings({}, { integrations }) }))[step]).toBe(done);
  });

  it.each([
    ['a trade and a service', { primary_profession: 'hvac', services: ['Tune-up'] }, true],
    ['a blank trade', { primary_profession: ' ', services: ['Tune-up'] }, false],
    ['no service', { primary_profession: 'hvac', services: [] }, false],
  ])('knowledge: %s → %s', (_name, values, done) => {
    expect(setupDone(inputs({ settings: settings(values) })).knowledge).toBe(done);
  });

  it.each([
    ['live with the completion time', 'live', { onboarding_completed_at: '2026-01-01T00:00:00Z' }, false, true],
    ['live with the local flag', 'live', {}, true, true],
    ['live without completion', 'live', { onboarding_completed_at: '' }, false, false],
    ['completed but practising', 'shadow', { onboarding_completed_at: '2026-01-01T00:00:00Z' }, true, false],
    ['mode unknown', null, { onboarding_completed_at: '2026-01-01T00:00:00Z' }, true, false],
  ] as const)('go live: %s → %s', (_name, mode, values, flag, done) => {
    expect(setupDone(inputs({ mode, onboardingFlag: flag, settings: settings(values) })).go_live).toBe(done);
  });

  it('names the first open step next and counts the done ones', () => {
    const view = setupChecklist(
      inputs({ settings: settings({ business_name: 'Acme' }, { integrations: { google_calendar: true } }) }),
    );
    expect(view.doneCount).toBe(2);
    expect(view.next?.id).toBe('hours_services');
    expect(view.steps.map((step) => step.state)).toEqual(['done', 'next', 'later', 'later', 'done', 'later', 'later']);
  });
});

describe('attention', () => {
  const items = readAttention([
    { id: 'a1', kind: 'mode_not_live', headline: 'Not live' },
    {
      id: 'a2',
      kind: 'price_dispute',
      headline: 'Price',
      cta_tel: '(555) 010-0200',
      cta_href: '/dashboard/conversations',
    },
  ]);

  it.each([
    ['live', ['a2']],
    ['shadow', ['a1', 'a2']],
    [null, ['a1', 'a2']],
  ] as const)('in mode %s shows %j', (mode, ids) => {
    expect(visibleAttention(items, mode).map((item) => item.id)).toEqual(ids);
  });

  it('hides a lone "not live" hint once live', () => {
    expect(visibleAttention(readAttention([{ id: 'a1', kind: 'mode_not_live' }]), 'live')).toEqual([]);
  });

  const item = (fields: Record<string, unknown>) => readAttention([{ id: 'conv 1/2', kind: 'generic', ...fields }])[0]!;
  it.each([
    [
      'the phone when both are set',
      { cta_tel: '+1 (555) 010-0200', cta_href: '/dashboard/approvals' },
      { kind: 'tel', href: 'tel:+15550100200' },
    ],
    ['an in-app path', { cta_href: '/dashboard/approvals?x=1' }, { kind: 'route', href: '/dashboard/approvals?x=1' }],
    [
      'not javascript:',
      { cta_href: 'javascript:alert(1)' },
      { kind: 'route', href: '/dashboard/conversations/_?id=conv%201%2F2' },
    ],
    [
      'not another host',
      { cta_href: '//evil.test/x' },
      { kind: 'route', href: '/dashboard/conversations/_?id=conv%201%2F2' },
    ],
    [
      'not a backslash host',
      { cta_href: '/\\evil.test' },
      { kind: 'route', href: '/dashboard/conversations/_?id=conv%201%2F2' },
    ],
    [
      'not a full address',
      { cta_href: 'https://evil.test' },
      { kind: 'route', href: '/dashboard/conversations/_?id=conv%201%2F2' },
    ],
    [
      'not a tab trick',
      { cta_href: '/\t/evil.test' },
      { kind: 'route', href: '/dashboard/conversations/_?id=conv%201%2F2' },
    ],
    [
      'a phone without digits falls through',
      { cta_tel: 'call us', cta_href: '/dashboard' },
      { kind: 'route', href: '/dashboard' },
    ],
  ])('leads to %s', (_name, fields, target) => {
    expect(attentionTarget(item(fields))).toEqual(target);
  });
});

describe('schedule', () => {
  it('lists bookings from 30 minutes ago to a day ahead, earliest first, five at most', () => {
    const list = [
      appointment('late', at(-40)),
      appointment('recent', at(-20)),
      appointment('offset', '2026-03-10T11:30:00-05:00'), // 16:30Z
      appointment('z', '2026-03-10T16:00:00Z'),
      ...['a', 'b', 'c'].map((id, index) => appointment(id, at(600 + index))),
      appointment('tomorrow', at(24 * 60 + 1)),
    ];
    expect(todayOnTheBooks(list, NOW).map((entry) => entry.id)).toEqual(['recent', 'z', 'offset', 'a', 'b']);
  });

  it.each([
    [0.5, true],
    [0.49, false],
    [0.9, true],
  ])('a risk of %s tags "may not show": %s', (risk, tagged) => {
    expect(mayNotShow(appointment('x', at(0), { no_show_risk: risk }))).toBe(tagged);
  });

  it('sums the week from 7 days ago to a day ahead, in whole dollars', () => {
    const list = [
      appointment('a', at(-7 * 24 * 60 + 1), { estimated_value_cents: 45_050 }),
      appointment('b', at(10), { estimated_value_cents: 100_000 }),
      appointment('c', at(60)),
      appointment('d', at(-8 * 24 * 60), { estimated_value_cents: 99_999 }),
      appointment('e', at(25 * 60), { estimated_value_cents: 99_999 }),
    ];
    expect(lastSevenDaysDollars(list, NOW)).toBe(1451);
  });
});

describe('recent activity', () => {
  it('merges conversations and bookings by instant, newest first, six at most, dropping entries without a time', () => {
    const conversations = [
      { id: 'c1', customer_name: 'Ann', channel: 'sms', preview: 'Hi', last_message_at: '2026-03-10T10:00:00-05:00' },
      { id: 'c2', customer_name: 'Bo', channel: 'voice', summary: 'Called', last_message_at: '2026-03-10T14:30:00Z' },
      { id: 'c3', customer_name: 'Cy', channel: 'web', last_message_at: null },
    ];
    const appointments: NormalisedAppointment[] = [
      appointment('a1', '2026-03-10T14:45:00Z', { address: '1 Main St' }),
      appointment('a2', '2026-03-09T14:45:00Z'),
    ];
    const entries = recentActivity(conversations, appointments, 'UTC');
    expect(entries.map((entry) => [entry.title, entry.detail])).toEqual([
      ['Ann · SMS', 'Hi'],
      ['Ca1 booked Drain', '1 Main St'],
      ['Bo · VOICE', 'Called'],
      ['Ca2 booked Drain', 'Monday at 2:45 PM'],
    ]);
  });
});

describe('summary pieces', () => {
  it.each([
    ['plumbing', 'job', 'jobs'],
    ['property_management', 'work order', 'work orders'],
    ['unknown_trade', 'appointment', 'appointments'],
    [null, 'appointment', 'appointments'],
  ])('the trade %j books %j / %j', (trade, term, terms) => {
    expect(tradeWords(trade)).toEqual({ term, terms });
  });

  it('speaks of jobs booked and average job values for a trade that books jobs', () => {
    expect(revenueNote('plumbing')).toBe(
      'Estimated from calls caught, jobs booked and reviews requested using average job values — not invoiced amounts.',
    );
  });

  it('reads the insight entry of this workspace only', () => {
    const reply = {
      clients: [
        { client_id: 'c2', enough_data: true },
        { client_id: 'c1', enough_data: true, conversations: 4, bookings: 2, outcomes: 1, message: '' },
      ],
    };
    expect(insightEntry(reply, 'c1')).toMatchObject({ enoughData: true, conversations: 4, bookings: 2, outcomes: 1 });
    expect(insightEntry(reply, 'c9')).toEqual({
      enoughData: false,
      message: 'Not enough data yet',
      conversations: 0,
      bookings: 0,
      outcomes: 0,
    });
    expect(
      insightEntry({ clients: [{ client_id: 'c1', enough_data: false, message: ' Quiet week ' }] }, 'c1').message,
    ).toBe('Quiet week');
  });

  it('reads a malformed summary as empty figures', () => {
    expect(
      readHomeSummary({ revenue: { recovered_dollars: 'lots' }, next_appointment: { starts_at: '' } }),
    ).toMatchObject({
      revenue: { recoveredDollars: 0, callsCaught: 0 },
      nextAppointment: null,
      mock: false,
    });
  });

  it('dates the revenue eyebrow in the locale', () => {
    expect(revenueEyebrow(NOW, 'en-US', 'UTC')).toBe('RUVO · MARCH 10 · this week');
  });

  it.each([
    [undefined, { loading: true, failed: false }, { kind: 'loading' }],
    [undefined, { loading: false, failed: true }, { kind: 'unavailable' }],
    [{ enabled: false }, { loading: false, failed: false }, { kind: 'off' }],
    [{ enabled: true, suggestions: [{ status: 'accepted' }] }, { loading: false, failed: false }, { kind: 'quiet' }],
    [
      {
        enabled: true,
        suggestions: [
          { status: 'accepted', title: 'A' },
          { status: 'pending', title: 'B' },
          { status: 'pending', title: 'C' },
        ],
      },
      { loading: false, failed: false },
      { kind: 'pending', title: 'B', count: 2 },
    ],
  ])('the learning read %j (%j) gives %j', (reply, state, card) => {
    expect(learningCard(reply, state)).toEqual(card);
  });
});

describe('welcome panel', () => {
  it.each([
    [{ 'ruvo-onboarding-data': JSON.stringify({ businessName: ' Bright Pipes ' }) }, 'Welcome, Bright Pipes.'],
    [{ 'ruvo-onboarding-data': '{not json' }, 'Welcome.'],
    [{}, 'Welcome.'],
  ])('with %j is titled %j', async (entries, title) => {
    const { memoryStorage } = await import('../page-storage');
    const { welcomeTitle } = await import('./welcome');
    expect(welcomeTitle(memoryStorage(entries))).toBe(title);
  });
});
