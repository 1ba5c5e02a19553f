import { describe, expect, it, vi } from 'vitest';
import type { GeocodingPort } from './geocoding';
import { call, loadPage, makeWorld, refusalOf } from './testing';

const D = '/v1/dashboard';
const LIVE_BRAIN = 'This action needs the live brain. Offline mode will not pretend it succeeded.';

describe('conversations, web chat and the call log', () => {
  it('reports the screens’ status words while the document keeps its own', () => {
    const world = makeWorld();
    const page = loadPage(world);
    const list = call(page, 'GET', `${D}/conversations`);
    expect(list.conversations.map((row: any) => row.status)).toEqual(['active', 'active', 'completed']);
    expect(call(page, 'GET', `${D}/conversations/conv-demo-3`).status).toBe('completed');
    expect(world.storage.json('ruvo-local-bff').conversations.list.map((row: any) => row.status)).toEqual([
      'open',
      'open',
      'closed',
    ]);
    expect(call(page, 'GET', D).active_conversations).toHaveLength(2);
  });

  it.each([
    ['', 3, 3],
    ['?bucket=sms', 1, 1],
    ['?bucket=SMS&limit=1&offset=2', 1, 1],
    ['?bucket=voice', 3, 3],
  ])('lists conversations%s: %i rows, limit %i', (query, rows, limit) => {
    const list = call(loadPage(makeWorld()), 'GET', `${D}/conversations${query}`);
    expect([list.conversations.length, list.total, list.limit, list.offset]).toEqual([rows, rows, limit, 0]);
  });

  it('gives the limit 50 to an empty list', () => {
    const list = call(loadPage(makeWorld({ api_base: 'https://api.example.com' })), 'GET', `${D}/conversations`);
    expect(list).toEqual({ conversations: [], total: 0, limit: 50, offset: 0 });
  });

  it('gives a conversation with its thread, and refuses an unknown one', () => {
    const page = loadPage(makeWorld());
    const detail = call(page, 'GET', `${D}/conversations/conv-demo-2`);
    expect(detail.customer_name).toBe('James Carter');
    expect(detail.messages).toHaveLength(5);
    expect(refusalOf(page, 'GET', `${D}/conversations/nope`)).toBe('Conversation nope not found');
  });

  it.each([
    [{ mode: 'shadow' }, 'shadow'],
    [{}, 'live'],
    [{ mode: 7 }, '7'],
  ])('sets the mode from %j to %j and keeps it', (body, mode) => {
    const world = makeWorld();
    expect(call(loadPage(world), 'POST', `${D}/conversations/conv-demo-1/mode`, body)).toEqual({
      ok: true,
      id: 'conv-demo-1',
      mode,
    });
    expect(call(loadPage(world), 'GET', `${D}/conversations/conv-demo-1`).mode).toBe(mode);
    expect(world.storage.json('ruvo-local-bff').conversations.threads['conv-demo-1']).toHaveLength(5);
  });

  it('changes nothing for the mode of an unknown conversation', () => {
    const world = makeWorld();
    const page = loadPage(world);
    call(page, 'GET', `${D}/conversations`);
    const before = world.storage.items.get('ruvo-local-bff');
    expect(call(page, 'POST', `${D}/conversations/ghost/mode`, { mode: 'x' }).ok).toBe(true);
    expect(world.storage.items.get('ruvo-local-bff')).toBe(before);
  });

  it.each([
    ['', 1],
    ['?active_only=true', 0],
    ['?limit=0', 1],
    ['?limit=abc', 1],
  ])('lists web-chat sessions%s', (query, count) => {
    expect(call(loadPage(makeWorld()), 'GET', `${D}/ace/sessions${query}`).sessions).toHaveLength(count);
  });

  it('shows one example call recorded three hours ago with a silent recording', () => {
    const world = makeWorld();
    const log = call(loadPage(world), 'GET', `${D}/call-logs`);
    expect(log.total).toBe(1);
    const [example] = log.call_logs;
    expect(example).toMatchObject({ client_id: 'local', call_status: 'completed', duration_seconds: 42 });
    expect(Date.parse(example.recorded_at)).toBe(world.clock.ms - 3 * 3_600_000);
    expect(example.transcript.split('\n')).toHaveLength(2);
    const wav = Buffer.from(example.recording_url.replace('data:audio/wav;base64,', ''), 'base64');
    expect(wav.length).toBe(44);
    expect([wav.toString('ascii', 0, 4), wav.readUInt16LE(22), wav.readUInt32LE(24), wav.readUInt16LE(34)]).toEqual([
      'RIFF',
      1,
      8000,
      16,
    ]);
    expect(wav.readUInt32LE(40)).toBe(0);
  });
});

describe('customers', () => {
  it('summarises the book', () => {
    const list = call(loadPage(makeWorld()), 'GET', `${D}/customers?page=3`);
    expect(list.summary).toEqual({ total: 3, vip: 1, new_lead: 1, lifetime_value_cents: 400_500 });
    expect([list.total, list.limit, list.offset]).toEqual([3, 3, 0]);
  });

  it.each([
    [{}, { name: 'New customer', phone: '', tags: ['new_lead'], visits: 0, last_service: null }],
    [
      { id: 'cust-given', name: '  Ann  ', phone: ' 555 ', email: ' a@b.c ', tags: ['vip'], visits: 2 },
      { id: 'cust-given', name: 'Ann', phone: '555', email: 'a@b.c', tags: ['vip'], visits: 2 },
    ],
  ])('adds %j first in the book', (body, expected) => {
    const world = makeWorld();
    const created = call(loadPage(world), 'POST', `${D}/customers`, body);
    expect(created).toMatchObject(expected);
    expect(created.id).toMatch(/^cust-/);
    expect('email' in created).toBe('email' in body);
    expect(call(loadPage(world), 'GET', `${D}/customers`).customers[0].id).toBe(created.id);
  });
});

describe('appointments and the calendar', () => {
  function geocoder() {
    const port: GeocodingPort = {
      cachedPosition: vi.fn((address: string) => (address === 'Known 1' ? { lat: 1.5, lng: 2.5 } : null)),
      geocodeAppointments: vi.fn(),
    };
    return port;
  }

  it('answers at once with the stored appointments and hands those without a position to the geocoder', () => {
    const port = geocoder();
    const reply = call(
      loadPage(makeWorld(), () => port),
      'GET',
      `${D}/appointments`,
    );
    expect(reply.appointments.map((a: any) => [a.lat, a.lng])).toEqual([
      [null, null],
      [null, null],
    ]);
    expect(port.geocodeAppointments).toHaveBeenCalledTimes(1);
    expect(vi.mocked(port.geocodeAppointments).mock.calls[0][0].map((a: any) => a.id)).toEqual([
      'appt-demo0001',
      'appt-demo0002',
    ]);
  });

  it('answers without a geocoder, and keeps positions written into the stored appointments', () => {
    const world = makeWorld();
    const page = loadPage(world);
    expect(call(page, 'GET', `${D}/appointments`).total).toBe(2);
    const doc = page.context.documents.loadDocument();
    const located = (doc.appointments as any[]).map((a) => ({ ...a, lat: 39.7, lng: -105.1 }));
    page.context.documents.patchDocument('appointments', located);
    const port = geocoder();
    expect(
      call(
        loadPage(world, () => port),
        'GET',
        `${D}/appointments`,
      ).appointments[0].lat,
    ).toBe(39.7);
    expect(port.geocodeAppointments).not.toHaveBeenCalled();
  });

  it.each([
    ['without times', {}, 24, 25],
    ['starting later, without an end', { starts_at: '2026-03-20T10:00:00.000Z' }, null, null],
  ])('creates an appointment %s ending an hour after its start', (_name, body, startHours, endHours) => {
    const world = makeWorld();
    const created = call(loadPage(world), 'POST', `${D}/appointments`, body);
    const start = Date.parse(created.starts_at);
    if (startHours !== null) expect(start).toBe(world.clock.ms + startHours * 3_600_000);
    if (endHours !== null) expect(Date.parse(created.ends_at)).toBe(world.clock.ms + endHours * 3_600_000);
    expect(Date.parse(created.ends_at) - start).toBe(3_600_000);
    expect(created).toMatchObject({
      customer_name: 'New appointment',
      service: 'Appointment',
      status: 'confirmed',
      no_show_risk: 0,
      no_show_reasons: [],
      estimated_value_cents: null,
      address: null,
      lat: null,
      lng: null,
    });
  });

  it('sorts a new appointment in by its start, takes a cached position and geocodes one without', () => {
    const world = makeWorld();
    const port = geocoder();
    const page = loadPage(world, () => port);
    const soon = new Date(world.clock.ms + 3_600_000).toISOString();
    const cached = call(page, 'POST', `${D}/appointments`, { address: 'Known 1', starts_at: soon });
    expect([cached.lat, cached.lng]).toEqual([1.5, 2.5]);
    expect(port.geocodeAppointments).not.toHaveBeenCalled();
    const fresh = call(page, 'POST', `${D}/appointments`, { id: 'appt-x', address: 'Elm 2', starts_at: soon });
    expect(vi.mocked(port.geocodeAppointments).mock.calls[0][0]).toEqual([fresh]);
    const ids = call(loadPage(world), 'GET', `${D}/appointments`).appointments.map((a: any) => a.id);
    expect(ids).toEqual([cached.id, 'appt-x', 'appt-demo0001', 'appt-demo0002']);
  });

  it('shows the two example calendar events in the workspace time zone', () => {
    const world = makeWorld();
    const reply = call(loadPage(world), 'GET', `${D}/calendar-events?start=x&end=y`);
    expect(reply.timezone).toBe('America/Denver');
    expect(reply.events.map((event: any) => [event.id, event.source])).toEqual([
      ['example-gcal-1', 'google_calendar'],
      ['example-outlook-1', 'outlook_calendar'],
    ]);
  });
});

describe('reports', () => {
  it('compares with and without answering from the document’s figures', () => {
    const report = call(loadPage(makeWorld()), 'GET', `${D}/reports`);
    expect(report.comparison).toEqual({
      without_ruvo_cents: 50_160,
      with_ruvo_cents: 152_000,
      gain_cents: 101_840,
      roi_multiple: 5.1,
      weekly: [
        { without_ruvo_cents: 25_872, with_ruvo_cents: 78_400 },
        { without_ruvo_cents: 31_746, with_ruvo_cents: 96_200 },
        { without_ruvo_cents: 40_095, with_ruvo_cents: 121_500 },
        { without_ruvo_cents: 50_160, with_ruvo_cents: 152_000 },
      ],
    });
    expect(report.conversion_by_objection.map((row: any) => row.objection)).toEqual([
      'price',
      'just_shopping',
      'ask_spouse',
    ]);
    expect(report.since_signup).toEqual({
      days: 30,
      recovered_cents: 152_000,
      without_ruvo_cents: 50_160,
      investment_cents: 29_900,
    });
  });

  it('gives no return and no objection rows without recovered money or investment', () => {
    const report = call(loadPage(makeWorld({ api_base: 'https://api.example.com' })), 'GET', `${D}/reports`);
    expect(report.comparison.roi_multiple).toBe(0);
    expect(report.conversion_by_objection).toEqual([]);
  });
});

describe('learning and its inbox', () => {
  it('follows the weekly learning switches of the settings', () => {
    const page = loadPage(makeWorld());
    call(page, 'PATCH', `${D}/settings`, { weekly_self_learning_enabled: true });
    expect(call(page, 'GET', `${D}/learning`)).toEqual({
      enabled: true,
      auto_apply_low_risk: false,
      last_ran_at: null,
      due: false,
      pending_count: 0,
      suggestions: [],
    });
  });
});

describe('tickets', () => {
  const turnOn = (page: ReturnType<typeof loadPage>) =>
    call(page, 'PATCH', `${D}/settings`, { ticketing_enabled: true });

  it('opens the queue only after tickets are turned on, and closes it again after a reload', () => {
    const world = makeWorld();
    const page = loadPage(world);
    expect(call(page, 'GET', `${D}/tickets`)).toEqual({ tickets: [], total: 0, enabled: false });
    turnOn(page);
    call(page, 'POST', `${D}/tickets`, { summary: 'No heat' });
    expect(call(page, 'GET', `${D}/tickets`)).toMatchObject({ total: 1, enabled: true });
    const reloaded = loadPage(world);
    expect(call(reloaded, 'GET', `${D}/tickets`)).toEqual({ tickets: [], total: 0, enabled: false });
    expect(refusalOf(reloaded, 'POST', `${D}/tickets`, { summary: 'x' })).toBe(
      'Turn on Tickets in Settings before using the queue',
    );
  });

  it('numbers tickets from 1 for the page’s life, newest first, with defaults', () => {
    const page = loadPage(makeWorld());
    turnOn(page);
    expect(refusalOf(page, 'POST', `${D}/tickets`, { summary: '   ' })).toBe('summary is required');
    for (const summary of ['One', 'Two']) call(page, 'POST', `${D}/tickets`, { summary });
    const third = call(page, 'POST', `${D}/tickets`, { summary: ' Leak ', contact_email: 5 });
    expect(third).toMatchObject({
      id: 'tkt_local_3',
      number: 3,
      display_number: 'T-3',
      priority: 'normal',
      summary: 'Leak',
      description: 'Leak',
      category: '',
      contact_email: null,
      assigned_to_user_id: null,
      caller_notify_status: 'none',
    });
    expect(third.notes).toEqual([
      expect.objectContaining({ id: 'tke_local_3', kind: 'created', actor_user_id: 'local-owner', to_value: 'open' }),
    ]);
    expect(call(page, 'GET', `${D}/tickets`).tickets.map((t: any) => t.display_number)).toEqual(['T-3', 'T-2', 'T-1']);
  });

  it.each([
    ['', ['T-3', 'T-2', 'T-1']],
    ['?status=all', ['T-3', 'T-2', 'T-1']],
    ['?status=open_queue', ['T-3', 'T-1']],
    ['?status=RESOLVED', ['T-2']],
    ['?q=BOIL', ['T-1']],
    ['?q=t-3', ['T-3']],
    ['?q=nothing', []],
    ['?assigned_to=tech-1', ['T-3']],
  ])('filters the queue with %j', (query, expected) => {
    const page = loadPage(makeWorld());
    turnOn(page);
    call(page, 'POST', `${D}/tickets`, { summary: 'Boiler noise' });
    call(page, 'POST', `${D}/tickets`, { summary: 'Drip', description: 'Kitchen tap' });
    call(page, 'POST', `${D}/tickets`, { summary: 'Vent', assigned_to_user_id: 'tech-1' });
    call(page, 'PATCH', `${D}/tickets/tkt_local_2`, { status: 'resolved' });
    const tickets = call(page, 'GET', `${D}/tickets${query}`).tickets.map((t: any) => t.display_number);
    expect(tickets).toEqual(expected);
  });

  it('edits, comments, claims for the signed-in owner, and keeps the first response and resolution once', () => {
    const world = makeWorld();
    const page = loadPage(world);
    turnOn(page);
    const owner = call(page, 'POST', `${D}/auth/login`, { email: 'owner@example.com', password: 'secret-pass' }).user;
    call(page, 'POST', `${D}/tickets`, { summary: 'Leak' });
    const path = `${D}/tickets/tkt_local_1`;
    expect(refusalOf(page, 'POST', `${path}/comment`, { body: ' ' })).toBe('note cannot be empty');
    const commented = call(page, 'POST', `${path}/comment`, { body: 'On it' });
    expect(commented.notes[1]).toMatchObject({ id: 'tke_2', kind: 'comment', body: 'On it' });
    world.clock.advanceHours(1);
    const claimed = call(page, 'POST', `${path}/assign`, { claim: true });
    expect(claimed).toMatchObject({ assigned_to_user_id: owner.id, status: 'in_progress' });
    expect(claimed.first_response_at).toBe(commented.first_response_at);
    expect(claimed.notes[2]).toMatchObject({ id: 'tke_as_3', kind: 'assigned', to_value: owner.id, body: 'claimed' });
    expect(call(page, 'GET', `${D}/tickets?assigned_to=${owner.id}`).total).toBe(1);
    const handedOver = call(page, 'POST', `${path}/assign`, { assigned_to_user_id: 'tech-2' });
    expect(handedOver.notes[3]).toMatchObject({ to_value: 'tech-2', body: 'assigned' });
    const resolved = call(page, 'PATCH', path, { status: 'resolved', priority: 'high', summary: 7 });
    expect(resolved).toMatchObject({ status: 'resolved', priority: 'high', summary: 'Leak' });
    world.clock.advanceHours(1);
    expect(call(page, 'PATCH', path, { status: 'resolved' }).resolved_at).toBe(resolved.resolved_at);
    expect(call(page, 'POST', `${path}/skip-notify`).caller_notify_status).toBe('blocked');
  });

  it('refuses to approve a caller message it could not send, and unknown tickets', () => {
    const page = loadPage(makeWorld());
    turnOn(page);
    call(page, 'POST', `${D}/tickets`, { summary: 'Leak' });
    expect(refusalOf(page, 'POST', `${D}/tickets/tkt_local_1/approve`)).toBe(LIVE_BRAIN);
    expect(call(page, 'GET', `${D}/tickets/tkt_local_1`).caller_notify_status).toBe('none');
    for (const [method, suffix] of [
      ['GET', ''],
      ['PATCH', ''],
      ['POST', '/comment'],
      ['POST', '/assign'],
      ['POST', '/approve'],
      ['POST', '/skip-notify'],
    ]) {
      expect(refusalOf(page, method, `${D}/tickets/tkt_local_9${suffix}`, { body: 'x' })).toBe('ticket not found');
    }
  });

  it.each([
    [{}, { provider: 'noop', enabled: false, connected: false, display_name: null, masked_fields: {} }],
    [
      { provider: 'email', fields: { email_to: 'it@shop.com' } },
      { provider: 'email', connected: true, direction: 'outbound', masked_fields: { email_to: 'it@shop.com' } },
    ],
    [
      { enabled: true, provider: 'zendesk', direction: 'both' },
      { connected: true, direction: 'both' },
    ],
    [
      { enabled: true, provider: 'noop' },
      { connected: false, note: 'New tickets copy out when a system is connected.' },
    ],
  ])('stores the helpdesk connection %j', (body, expected) => {
    const page = loadPage(makeWorld());
    expect(call(page, 'PUT', `${D}/ticketing/connection`, body)).toMatchObject(expected);
    const view = call(page, 'GET', `${D}/ticketing/connection`);
    expect(view).toMatchObject(expected);
    expect(view.providers).toHaveLength(7);
  });

  it('never reports a helpdesk test as connected', () => {
    const page = loadPage(makeWorld());
    call(page, 'PUT', `${D}/ticketing/connection`, { enabled: true, provider: 'zendesk' });
    expect(call(page, 'POST', `${D}/ticketing/connection/test`)).toEqual({
      ok: false,
      provider: 'zendesk',
      error: 'Offline mode cannot reach a live helpdesk.',
    });
  });
});

describe('voice', () => {
  const STATUS = `${D}/voice/chatterbox/status`;
  const clip = (size: number) => [
    { name: 'file', value: { kind: 'file', name: 'me.wav', size, type: 'audio/wav', lastModified: 0, file: null } },
  ];
  const upload = (page: ReturnType<typeof loadPage>, body: unknown) =>
    page.handleLocalRequest(`${D}/voice/chatterbox/clone`, { method: 'POST', body }) as any;

  it('serves the six catalogue voices with their defaults', () => {
    const catalog = call(loadPage(makeWorld()), 'GET', `${D}/voice/catalog`);
    expect(catalog.voices.map((voice: any) => voice.id)).toEqual([
      'heart',
      'bella',
      'jessica',
      'adam',
      'michael',
      'fenrir',
    ]);
    expect(catalog).toMatchObject({ default_female_id: 'heart', default_male_id: 'adam', clone_default_off: true });
    expect(Object.keys(catalog.voices[0])).toEqual([
      'id',
      'label',
      'gender',
      'style',
      'sample_text',
      'cost_note',
      'blurb',
    ]);
  });

  it('simulates the lifelike install: installing at 7 s (stored as downloading), ready at 16 s', () => {
    const world = makeWorld();
    const page = loadPage(world);
    expect(call(page, 'GET', STATUS).install_state).toBe('not_installed');
    expect(call(page, 'POST', `${D}/voice/chatterbox/install`).install_state).toBe('installing');
    world.clock.ms += 7_000;
    const seven = call(page, 'GET', STATUS);
    expect(seven.install_state).toBe('installing');
    expect(seven.progress).toBeCloseTo(0.4375, 4);
    expect(seven.log_tail).toEqual(['Installed python deps', 'Downloading the lifelike voice model (~600 MB)...']);
    expect(world.storage.json('ruvo-local-bff').voice.chatterbox.state).toBe('downloading');
    world.clock.ms += 9_000;
    expect(call(page, 'GET', STATUS)).toMatchObject({ install_state: 'ready', progress: 1, has_clone: false });
    expect(refusalOf(page, 'POST', `${D}/voice/chatterbox/install`)).toBe(
      'Chatterbox is already installed.  Re-uploading a clip will replace the existing sample.',
    );
  });

  it('reports progress below the download share without storing it', () => {
    const world = makeWorld();
    const page = loadPage(world);
    call(page, 'POST', `${D}/voice/chatterbox/install`);
    world.clock.ms += 4_000;
    expect(call(page, 'GET', STATUS).progress).toBeCloseTo(0.25, 4);
    expect(world.storage.json('ruvo-local-bff').voice.chatterbox).toMatchObject({
      state: 'installing',
      progress: 0.05,
    });
  });

  it.each([
    [undefined, "Missing or invalid 'file' field -- upload a WAV or MP3 voice clip."],
    [[{ name: 'file', value: 'text' }], "Missing or invalid 'file' field -- upload a WAV or MP3 voice clip."],
    [clip(15_999), 'Voice clip is too short -- the lifelike voice needs at least 5 seconds of audio.'],
    [clip(52_428_801), 'Voice clip is too large -- keep it under 50 MB.'],
  ])('refuses the clip %j', (body, message) => {
    expect(() => upload(loadPage(makeWorld()), body)).toThrow(message);
  });

  it('takes a clip of exactly 16,000 bytes once installed, keeping only its name and size', () => {
    const world = makeWorld();
    const page = loadPage(world);
    expect(() => upload(page, clip(16_000))).toThrow(
      "Chatterbox isn't ready to accept a clip yet.  Finish the install first.",
    );
    expect(refusalOf(page, 'PUT', `${D}/voice/settings`, { default_engine: 'chatterbox' })).toBe(
      "Chatterbox isn't ready yet.  Install the voice model and upload a voice clip before setting it as the default.",
    );
    call(page, 'POST', `${D}/voice/chatterbox/install`);
    world.clock.ms += 16_000;
    call(page, 'GET', STATUS);
    expect(upload(page, clip(16_000))).toMatchObject({ has_clone: true, voice_clip_path: 'local://chatterbox/me.wav' });
    expect(world.storage.json('ruvo-local-bff').voice.chatterbox.clip).toEqual({
      filename: 'me.wav',
      size_bytes: 16_000,
      uploaded_at: new Date(world.clock.ms).toISOString(),
    });
    expect(call(page, 'PUT', `${D}/voice/settings`, { default_engine: 'chatterbox' })).toEqual({
      default_engine: 'chatterbox',
      engine_source: 'tenant',
      tenant_override: 'chatterbox',
    });
  });

  it.each([
    [{ default_engine: 'browser' }, { default_engine: 'browser', engine_source: 'tenant', tenant_override: 'browser' }],
    [{ default_engine: null }, { default_engine: 'ruvo-studio', engine_source: 'brain', tenant_override: null }],
  ])('stores the default engine %j', (body, expected) => {
    const world = makeWorld();
    expect(call(loadPage(world), 'PUT', `${D}/voice/settings`, body)).toEqual(expected);
    expect(call(loadPage(world), 'GET', `${D}/voice/settings`)).toEqual(expected);
  });

  it('refuses an unknown engine', () => {
    expect(refusalOf(loadPage(makeWorld()), 'PUT', `${D}/voice/settings`, { default_engine: 'robot' })).toBe(
      'Unsupported voice engine: robot. Expected ruvo-studio | browser | chatterbox | null.',
    );
  });

  it.each([
    [0, 1],
    [2500.9, 1000],
    [undefined, 100],
    [42.7, 42],
  ])('stores a phrase rule of priority %j as %j', (priority, stored) => {
    const rule = call(loadPage(makeWorld()), 'POST', `${D}/voice/rules`, { trigger: 'leak', response: 'ok', priority });
    expect(rule.rule).toMatchObject({ priority: stored, enabled: true });
    expect(rule.rule.id).toMatch(/^voice-rule-[0-9a-z]{12}$/);
  });

  it('lists, edits and removes phrase rules kept in the document', () => {
    const world = makeWorld();
    const page = loadPage(world);
    expect(refusalOf(page, 'POST', `${D}/voice/rules`, { trigger: ' ', response: 'x' })).toBe(
      'trigger must not be blank',
    );
    expect(refusalOf(page, 'POST', `${D}/voice/rules`, { trigger: 'x', response: '' })).toBe(
      'response must not be blank',
    );
    const late = call(page, 'POST', `${D}/voice/rules`, { trigger: 'a', response: 'A', priority: 200 }).rule;
    const first = call(page, 'POST', `${D}/voice/rules`, { trigger: 'b', response: 'B', enabled: false }).rule;
    world.clock.ms += 1000;
    const second = call(page, 'POST', `${D}/voice/rules`, { trigger: 'c', response: 'C' }).rule;
    const order = () => call(loadPage(world), 'GET', `${D}/voice/rules`).rules.map((rule: any) => rule.id);
    expect(order()).toEqual([first.id, second.id, late.id]);
    const edited = call(page, 'PATCH', `${D}/voice/rules/${late.id}`, { priority: 5, id: 'x', created_at: 'y' }).rule;
    expect(edited).toMatchObject({ id: late.id, created_at: late.created_at, trigger: 'a', priority: 5 });
    expect(order()).toEqual([late.id, first.id, second.id]);
    expect(refusalOf(page, 'PATCH', `${D}/voice/rules/${late.id}`, { response: ' ' })).toBe(
      'response must not be blank',
    );
    expect(refusalOf(page, 'PATCH', `${D}/voice/rules/nope`, {})).toBe("voice rule 'nope' not found");
    expect(call(page, 'DELETE', `${D}/voice/rules/${late.id}`)).toEqual({ removed: true, rule_id: late.id });
    expect(call(page, 'DELETE', `${D}/voice/rules/${late.id}`)).toEqual({ removed: false, rule_id: late.id });
    expect(order()).toEqual([first.id, second.id]);
  });
});
