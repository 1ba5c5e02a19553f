import { describe, expect, it } from 'vitest';
import { call, load, makeWorld } from './testing';

const MODE = '/v1/dashboard/admin/mode';

describe('home and status', () => {
  it('summarises the demo workspace', () => {
    const world = makeWorld();
    const home = call(load(world), 'GET', '/v1/dashboard');
    expect(home.mock).toBe(true);
    expect(home.revenue).toMatchObject({
      recovered_cents: 152_000,
      recovered_dollars: 1520,
      calls_caught: 14,
      appointments_booked: 9,
      reviews_requested: 4,
    });
    expect(Date.parse(home.revenue.period_end) - Date.parse(home.revenue.period_start)).toBe(6 * 86_400_000);
    expect(home.attention.map((item: any) => item.kind)).toEqual(['price_dispute']);
    expect(home.active_conversations.map((row: any) => row.customer_name)).toEqual(['Maria Gonzalez', 'James Carter']);
    expect(Object.keys(home.active_conversations[0])).toEqual([
      'id',
      'customer_name',
      'channel',
      'preview',
      'state',
      'started_at',
      'last_message_at',
      'estimated_value_cents',
    ]);
    expect(home.next_appointment).toMatchObject({ customer_name: 'Maria Gonzalez', service: 'Drain cleaning' });
    expect(home.ruvo_status).toMatchObject({
      mode: 'live',
      active_conversations: 2,
      health_level: 'ok',
      health_detail: 'Ruvo is live and answering on your behalf.',
    });
  });

  it('shows the not-live hint while not live, and the next appointment only while it lies ahead', () => {
    const world = makeWorld();
    const backend = load(world);
    call(backend, 'POST', MODE, { mode: 'test' });
    const home = call(backend, 'GET', '/v1/dashboard');
    expect(home.attention.map((item: any) => item.id)).toEqual(['att-mode', 'att-demo-price']);
    expect(home.ruvo_status).toMatchObject({
      mode: 'test',
      health_level: 'warn',
      health_detail: "Ruvo is not live — switch to live when you're ready.",
    });
    world.clock.advanceHours(20);
    expect(call(backend, 'GET', '/v1/dashboard').next_appointment.customer_name).toBe('Priya Shah');
    world.clock.advanceHours(30);
    expect(call(backend, 'GET', '/v1/dashboard').next_appointment).toBeNull();
  });

  it('counts open conversations, attention items and unread messages in the snapshot', () => {
    const snapshot = call(load(makeWorld()), 'GET', '/v1/dashboard/snapshot');
    expect(snapshot).toMatchObject({ mode: 'live', active_conversations: 2, attention_count: 2, unread_messages: 3 });
  });

  it('shows an empty workspace for a build with a service', () => {
    const home = call(load(makeWorld({ api_base: 'https://api.example.com' })), 'GET', '/v1/dashboard');
    expect(home).toMatchObject({ mock: false, attention: [], active_conversations: [], next_appointment: null });
    expect(home.ruvo_status.last_message_at).toBeNull();
  });
});

describe('search', () => {
  it.each([
    ['m', [0, 0, 0]],
    ['  ', [0, 0, 0]],
    [' MARIA ', [1, 1, 1]],
    ['heater', [2, 0, 1]],
    ['example.com', [0, 3, 0]],
    ['kipling', [0, 0, 1]],
  ])('for %j finds conversations, customers and appointments %j', (q, counts) => {
    const found = call(load(makeWorld()), 'GET', `/v1/dashboard/search?q=${encodeURIComponent(q)}`);
    expect([found.conversations.length, found.customers.length, found.appointments.length]).toEqual(counts);
  });

  it('gives at most 8 hits per list', () => {
    const backend = load(makeWorld());
    const customers = Array.from({ length: 12 }, (_, i) => ({ id: `c${i}`, name: `Smith ${i}` }));
    backend.context.documents.patchDocument('customers', customers);
    expect(call(backend, 'GET', '/v1/dashboard/search?q=smith').customers.map((c: any) => c.id)).toEqual(
      customers.slice(0, 8).map((c) => c.id),
    );
  });
});

describe('answering mode', () => {
  it('goes from live to test and back with audit entries, newest first, and drops the not-live hint', () => {
    const world = makeWorld();
    const backend = load(world);
    expect(call(backend, 'GET', MODE)).toMatchObject({ current: 'active', available: true, audit_log: [] });
    call(backend, 'POST', MODE, { mode: 'test', reason: 'trying it out' });
    world.clock.advanceHours(1);
    const reply = call(backend, 'POST', MODE, { mode: 'active', reason: `  ${'x'.repeat(300)}  ` });
    expect(reply.current).toBe('active');
    expect(reply.audit_log.map((e: any) => [e.from, e.to])).toEqual([
      ['test', 'live'],
      ['live', 'test'],
    ]);
    expect(reply.audit_log[0].reason).toHaveLength(280);
    expect(reply.audit_log[0].at).toBe(new Date(world.clock.now()).toISOString());
    expect(reply.updated_at).toBe(reply.audit_log[0].at);
    expect(backend.context.documents.loadDocument().attention).toEqual([
      expect.objectContaining({ id: 'att-demo-price' }),
    ]);
  });

  it('adds nothing when the mode is already set', () => {
    const backend = load(makeWorld());
    call(backend, 'POST', MODE, { mode: 'off' });
    const again = call(backend, 'POST', MODE, { mode: 'off', reason: 'again' });
    expect(again.current).toBe('off');
    expect(again.audit_log).toHaveLength(1);
    expect(call(backend, 'GET', '/v1/dashboard/settings').client.paused).toBe(true);
  });

  it('keeps the newest 20 entries', () => {
    const backend = load(makeWorld());
    for (let i = 1; i <= 21; i += 1)
      call(backend, 'POST', MODE, { mode: i % 2 ? 'shadow' : 'active', reason: `change ${i}` });
    const log = call(backend, 'GET', MODE).audit_log;
    expect(log).toHaveLength(20);
    expect([log[0].reason, log[19].reason]).toEqual(['change 21', 'change 2']);
  });

  it.each([['live'], ['ACTIVE'], [undefined]])('refuses the mode %j', (mode) => {
    expect(() => call(load(makeWorld()), 'POST', MODE, { mode })).toThrow(
      `Unsupported mode: ${String(mode)}.  Expected off | test | shadow | active.`,
    );
  });
});

describe('notifications', () => {
  it('lists all or only the unread ones, the page size being what was returned', () => {
    const backend = load(makeWorld());
    const unread = Array.from({ length: 7 }, (_, i) => ({
      id: `n${i}`,
      kind: 'success',
      title: `t${i}`,
      is_read: false,
    }));
    backend.context.documents.patchDocument('notifications', { items: [...unread, { id: 'old', is_read: true }] });
    expect(call(backend, 'GET', '/v1/dashboard/notifications?unread_only=true&limit=5')).toMatchObject({
      unread_count: 7,
      total: 7,
      limit: 7,
      offset: 0,
    });
    expect(call(backend, 'GET', '/v1/dashboard/notifications').total).toBe(8);
    backend.context.documents.patchDocument('notifications', { items: [] });
    expect(call(backend, 'GET', '/v1/dashboard/notifications')).toMatchObject({ items: [], total: 0, limit: 50 });
  });

  it('marks one read, ignores an unknown id, and marks all read for good', () => {
    const world = makeWorld();
    const backend = load(world);
    expect(call(backend, 'POST', '/v1/dashboard/notifications/ntf-demo-1/read')).toEqual({
      ok: true,
      id: 'ntf-demo-1',
    });
    expect(call(backend, 'POST', '/v1/dashboard/notifications/nope/read')).toEqual({ ok: true, id: 'nope' });
    expect(call(backend, 'GET', '/v1/dashboard/notifications').unread_count).toBe(1);
    expect(call(backend, 'POST', '/v1/dashboard/notifications/read-all')).toEqual({ ok: true, marked: 3 });
    const reloaded = load(world);
    expect(call(reloaded, 'GET', '/v1/dashboard/notifications').unread_count).toBe(0);
    expect((reloaded.context.documents.loadDocument().notifications as any).last_read_all_at).toBe(
      new Date(world.clock.now()).toISOString(),
    );
  });
});

describe('owner alerts', () => {
  const PREFS = '/v1/dashboard/owner-notifications/settings';

  it('reads preferences over the defaults and keeps a change', () => {
    const world = makeWorld();
    expect(call(load(world), 'GET', PREFS).settings).toMatchObject({
      booking: true,
      ticket: true,
      quiet_hours_enabled: false,
      timezone: null,
    });
    call(load(world), 'PATCH', PREFS, { booking: false, quiet_hours_enabled: true, quiet_hours_start: '22:00' });
    expect(call(load(world), 'GET', PREFS).settings).toMatchObject({
      booking: false,
      missed_call: true,
      quiet_hours_enabled: true,
      quiet_hours_start: '22:00',
    });
  });

  it('acknowledges a device without keeping it, and has no alerts to give', () => {
    const world = makeWorld();
    const backend = load(world);
    expect(
      call(backend, 'POST', '/v1/dashboard/owner-notifications/devices', { device_id: 'abc', platform: 'windows' })
        .device,
    ).toEqual({
      id: 'local-abc',
      platform: 'windows',
      device_id: 'abc',
      app_version: '',
      created_at: new Date(world.clock.now()).toISOString(),
    });
    expect(call(backend, 'POST', '/v1/dashboard/owner-notifications/devices', {}).device).toMatchObject({
      id: 'local-device',
      platform: 'ios',
      device_id: 'device',
    });
    expect(call(backend, 'GET', '/v1/dashboard/owner-notifications/events?cursor=4')).toEqual({ items: [], cursor: 0 });
  });
});

describe('texting', () => {
  it('shows the overview with its fixed texts and an empty reactivation batch', () => {
    const backend = load(makeWorld());
    expect(call(backend, 'GET', '/v1/dashboard/texting')).toMatchObject({
      consent: { opted_in: 0, opted_out: 0 },
      prospecting_notice:
        'Ruvo does not cold-text. Carrier rules and the TCPA (the federal texting law) forbid texting people who have not opted in.',
      owner_must_enable: true,
      mode: 'active',
      settings: {
        sms_template_missed_call: 'Sorry we missed you, this is {business}. How can we help?',
        sms_reminder_hours: [24, 2],
      },
    });
    expect(call(backend, 'POST', '/v1/dashboard/texting/reactivation/preview', {})).toEqual({
      batch_id: 'local-offline-preview',
      count: 0,
      previews: [],
    });
    expect(call(backend, 'POST', '/v1/dashboard/texting/reactivation/approve', { batch_id: 'x' })).toEqual({
      accepted: 0,
      blocked: 0,
    });
  });
});
