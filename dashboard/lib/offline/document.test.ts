import { describe, expect, it } from 'vitest';
import { PASSTHROUGH } from './routing';
import { call, load, makeWorld } from './testing';

const DOC = 'ruvo-local-bff';
const CLIENT_ID = /^local-[0-9a-f]{8}$/;

describe('the stored workspace document', () => {
  it('reseeds a document of another version, naming both versions, with a new client id', () => {
    const world = makeWorld();
    world.storage.setItem(DOC, JSON.stringify({ version: 2, client_id: 'local-0ld0ld00' }));
    const me = call(load(world), 'GET', '/v1/dashboard/me');
    expect(world.logger.lines).toEqual([
      { level: 'info', message: '[local-bff] Snapshot version mismatch (got 2, expected 1) — reseeding.', detail: [] },
    ]);
    expect(me.client_id).toMatch(CLIENT_ID);
    expect(me.client_id).not.toBe('local-0ld0ld00');
    expect(world.storage.json(DOC)).toMatchObject({ version: 1, client_id: me.client_id });
  });

  it.each([
    ['unparsable text', '{"version":1', 'warn', '[local-bff] Failed to load snapshot — reseeding.'],
    ['a list', '[1]', 'info', '[local-bff] Snapshot version mismatch (got undefined, expected 1) — reseeding.'],
  ])('reseeds %s with its log line', (_name, text, level, message) => {
    const world = makeWorld();
    world.storage.setItem(DOC, text);
    call(load(world), 'GET', '/v1/dashboard/snapshot');
    expect(world.logger.lines.map((line) => [line.level, line.message])).toEqual([[level, message]]);
    expect(world.storage.json(DOC).version).toBe(1);
  });

  it('seeds silently when nothing is stored, and reads the stored text only once per page load', () => {
    const world = makeWorld();
    const first = call(load(world), 'GET', '/v1/dashboard/me');
    world.storage.setItem(DOC, JSON.stringify({ ...world.storage.json(DOC), client_id: 'local-elsewhere' }));
    const backend = load(world);
    expect(call(backend, 'GET', '/v1/dashboard/me').client_id).toBe('local-elsewhere');
    world.storage.setItem(DOC, JSON.stringify({ ...world.storage.json(DOC), client_id: 'local-third' }));
    expect(call(backend, 'GET', '/v1/dashboard/me').client_id).toBe('local-elsewhere');
    expect(first.client_id).toMatch(CLIENT_ID);
    expect(world.logger.lines).toEqual([]);
  });

  it('keeps working on the in-memory copy, with a warning, when storage throws', () => {
    const world = makeWorld();
    world.storage.failReads = true;
    world.storage.failWrites = true;
    const backend = load(world);
    expect(call(backend, 'GET', '/v1/dashboard/settings').settings.business_name).toBe('Your Business');
    call(backend, 'PATCH', '/v1/dashboard/settings', { business_name: 'Kept In Memory' });
    expect(call(backend, 'GET', '/v1/dashboard/settings').settings.business_name).toBe('Kept In Memory');
    const levels = world.logger.lines.map((line) => line.message);
    expect(levels).toContain('[local-bff] Failed to load snapshot — reseeding.');
    expect(levels).toContain('[local-bff] Failed to persist snapshot (quota / private mode?).');
    expect(world.storage.items.size).toBe(0);
  });

  it('hands out copies: changing a reply does not change the workspace', () => {
    const backend = load(makeWorld());
    const home = call(backend, 'GET', '/v1/dashboard');
    home.attention.length = 0;
    home.active_conversations[0].customer_name = 'Changed';
    const settings = call(backend, 'GET', '/v1/dashboard/settings');
    settings.settings.services.push('Changed');
    const texting = call(backend, 'GET', '/v1/dashboard/texting');
    texting.settings.sms_reminder_hours.push(99);
    const again = call(backend, 'GET', '/v1/dashboard');
    expect(again.attention.length).toBeGreaterThan(0);
    expect(again.active_conversations[0].customer_name).not.toBe('Changed');
    expect(call(backend, 'GET', '/v1/dashboard/settings').settings.services).not.toContain('Changed');
    expect(call(backend, 'GET', '/v1/dashboard/texting').settings.sms_reminder_hours).toEqual([24, 2]);
  });

  it('merges a patch one level into plain objects, replaces lists, and stamps the time', () => {
    const world = makeWorld();
    const { context } = load(world);
    const before = context.documents.loadDocument();
    world.clock.advanceHours(1);
    const after = context.documents.patchDocument('settings', { city: 'Golden', services: ['Only this'] });
    expect(after.settings).toMatchObject({ city: 'Golden', services: ['Only this'], mode: 'live' });
    expect(after.generated_at).not.toBe(before.generated_at);
    context.documents.patchDocument('attention', [{ id: 'x' }]);
    expect(world.storage.json(DOC).attention).toEqual([{ id: 'x' }]);
    expect(Object.keys(world.storage.json(DOC)).slice(0, 4)).toEqual([
      'version',
      'client_id',
      'generated_at',
      'settings',
    ]);
  });
});

describe('seeding', () => {
  it('fills a build without a service with the demo workspace', () => {
    const world = makeWorld();
    const doc = load(world).context.documents.loadDocument();
    const seededAt = world.clock.now();
    const hoursAhead = (doc.appointments as any[]).map((a) => (Date.parse(a.starts_at) - seededAt) / 3_600_000);
    expect(hoursAhead).toEqual([18, 46]);
    expect((doc.appointments as any[]).every((a) => a.status === 'confirmed' && a.address && a.lat === null)).toBe(
      true,
    );
    const conversations = doc.conversations as any;
    expect(conversations.list).toHaveLength(3);
    expect(conversations.list.map((row: any) => conversations.threads[row.id].length)).toEqual([5, 5, 4]);
    expect(doc.customers).toHaveLength(3);
    expect((doc.notifications as any).items.map((n: any) => [n.kind, n.is_read])).toEqual([
      ['new_booking', false],
      ['needs_attention', false],
      ['five_star_review', true],
    ]);
    expect((doc.reviews as any[]).map((r) => r.source)).toEqual(['curated', 'curated']);
    expect((doc.ace_sessions as any[]).map((s) => s.state)).toEqual(['ended']);
    expect((doc.attention as any[])[0]).toEqual({
      id: 'att-mode',
      kind: 'mode_not_live',
      headline: 'Ruvo is watching, not answering yet',
      detail: 'Calls and messages are logged, but Ruvo will not reply to customers until you turn answering on.',
      cta_label: 'Turn on answering',
      cta_href: '/dashboard/settings/mode',
      priority: 1,
    });
    expect(doc.attention).toHaveLength(2);
    expect(doc.reports).toEqual({
      recovered_cents: 152_000,
      investment_cents: 29_900,
      calls_caught: 14,
      jobs_booked: 9,
      follow_ups: 6,
      reviews_asked: 4,
      customers_reactivated: 2,
      messages_handled: 38,
      sparkline_cents: [0, 8400, 12500, 18900, 22300, 31000, 45700, 62100, 78400, 96200, 121500, 152000],
    });
    expect((doc.settings as any).demo_data).toBe(true);
  });

  it('starts a build that has a service empty, with zero figures', () => {
    const doc = load(makeWorld({ api_base: 'https://api.example.com' })).context.documents.loadDocument() as any;
    expect([
      doc.conversations.list,
      doc.customers,
      doc.appointments,
      doc.attention,
      doc.notifications.items,
      doc.reviews,
      doc.ace_sessions,
    ]).toEqual([[], [], [], [], [], [], []]);
    expect(doc.reports.sparkline_cents).toEqual(Array(12).fill(0));
    expect(doc.reports.recovered_cents).toBe(0);
    expect(doc.settings.demo_data).toBe(false);
  });

  const wizardHours = {
    monday: { open: '07:30', close: '16:00', closed: false },
    sunday: { open: '00:00', close: '00:00', closed: true },
  };
  it.each([
    [
      'nothing stored',
      undefined,
      { business_name: 'Your Business', city: '', open_hour: '08:00', close_hour: '17:00', services: [] },
    ],
    [
      'the older form',
      {
        businessName: '  Acme Drains ',
        city: ' Lakewood ',
        openHour: '09:00',
        closeHour: '18:00',
        services: 'Drains, Leaks\nHeaters,, ',
      },
      {
        business_name: 'Acme Drains',
        city: 'Lakewood',
        open_hour: '09:00',
        close_hour: '18:00',
        services: ['Drains', 'Leaks', 'Heaters'],
      },
    ],
    [
      'what the wizard writes',
      {
        businessName: 'Acme Drains',
        notificationEmail: 'owner@acme.test',
        hours: wizardHours,
        services: [{ name: ' Drain cleaning ', duration_minutes: 60 }, { name: '' }, { name: 'Leak repair' }],
      },
      {
        business_name: 'Acme Drains',
        open_hour: '07:30',
        close_hour: '16:00',
        services: ['Drain cleaning', 'Leak repair'],
        hours: wizardHours,
      },
    ],
    ['unreadable data', '{oops', { business_name: 'Your Business', services: [] }],
  ])('takes the onboarding answers from %s', (_name, data, expected) => {
    const world = makeWorld();
    if (data !== undefined)
      world.storage.setItem('ruvo-onboarding-data', typeof data === 'string' ? data : JSON.stringify(data));
    expect(load(world).context.documents.loadDocument().settings).toMatchObject(expected);
  });

  it('reads the alert address the wizard wrote as the fallback identity', () => {
    const world = makeWorld();
    world.storage.setItem(
      'ruvo-onboarding-data',
      JSON.stringify({ notificationEmail: ' owner@acme.test ', contactName: 'Ana' }),
    );
    expect(call(load(world), 'GET', '/v1/dashboard/me').email).toBe('owner@acme.test');
    expect(call(load(world), 'GET', '/v1/dashboard/settings').settings.notification_email).toBe('owner@acme.test');
  });
});

describe('forgetting the local workspace', () => {
  it('removes the workspace keys and chat histories, keeps the rest, and reseeds on the next request', () => {
    const world = makeWorld();
    const backend = load(world);
    const before = call(backend, 'GET', '/v1/dashboard/me').client_id;
    for (const key of [
      'ruvo-identity',
      'ruvo-onboarding-complete',
      'ruvo.tutorial.v2',
      'ruvo-chat-history:a',
      'ruvo-chat-history:b',
      'ruvo-auth',
      'ruvo.map_center',
    ]) {
      world.storage.setItem(key, '1');
    }
    backend.resetLocalData();
    expect([...world.storage.items.keys()].sort()).toEqual(['ruvo-auth', 'ruvo.map_center']);
    expect(call(backend, 'GET', '/v1/dashboard/me').client_id).not.toBe(before);
  });
});

describe('online or not', () => {
  it.each([
    ['', null, false],
    ['/api', null, false],
    ['https://api.example.com', null, true],
    ['http://127.0.0.1:9', null, true],
    ['https://api.example.com', '1', false],
    ['https://api.example.com', '0', true],
  ])('API base %j with the offline switch %j', (api_base, force, online) => {
    const world = makeWorld({ api_base });
    if (force !== null) world.storage.setItem('ruvo-force-offline', force);
    expect(load(world).isOnline()).toBe(online);
  });

  it('counts an unreadable switch as not set', () => {
    const world = makeWorld({ api_base: 'https://api.example.com' });
    world.storage.failReads = true;
    expect(load(world).isOnline()).toBe(true);
  });

  it('never answers an unknown route itself', () => {
    expect(call(load(makeWorld()), 'GET', '/v1/dashboard/help')).toBe(PASSTHROUGH);
  });
});
