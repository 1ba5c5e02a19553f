import { describe, expect, it } from 'vitest';
import { call, loadPage, makeWorld } from './testing';

const D = '/v1/dashboard';
const DOC = 'ruvo-local-bff';

describe('what a reload keeps and forgets', () => {
  it('keeps the stored keys and forgets the in-memory stores', () => {
    const world = makeWorld();
    const page = loadPage(world);
    call(page, 'PATCH', `${D}/settings`, { ticketing_enabled: true });
    call(page, 'POST', `${D}/tickets`, { summary: 'Leak' });
    call(page, 'POST', `${D}/channels/phone`, {});
    call(page, 'POST', `${D}/voice/rules`, { trigger: 'leak', response: 'Paging the tech' });
    const { invite } = call(page, 'POST', `${D}/staff/invite`, { email: 'a@b.co' });
    const { user } = call(page, 'POST', `${D}/invites/accept`, { token: invite.id, password: '12345678' });
    call(page, 'PATCH', `${D}/staff/${user.id}`, { role: 'read_only' });
    call(page, 'PUT', `${D}/widget/config`, { greeting: 'Howdy' });
    call(page, 'POST', `${D}/account/delete`, { reason: 'moving' });
    call(page, 'PUT', `${D}/voice/settings`, { default_engine: 'browser' });
    call(page, 'POST', `${D}/conversations/conv-demo-1/mode`, { mode: 'takeover' });
    const clientId = world.storage.json(DOC).client_id;

    const reloaded = loadPage(world);
    expect(call(reloaded, 'GET', `${D}/voice/rules`).rules.map((rule: any) => rule.trigger)).toEqual(['leak']);
    expect(call(reloaded, 'GET', `${D}/staff`).members[1]).toMatchObject({ id: user.id, role: 'read_only' });
    expect(call(reloaded, 'GET', `${D}/widget/config`).greeting).toBe('Howdy');
    expect(call(reloaded, 'GET', `${D}/account/delete`).pending).toBe(true);
    expect(call(reloaded, 'GET', `${D}/voice/settings`).tenant_override).toBe('browser');
    expect(call(reloaded, 'GET', `${D}/conversations/conv-demo-1`).mode).toBe('takeover');
    expect(call(reloaded, 'GET', `${D}/settings`).client.id).toBe(clientId);

    expect(call(reloaded, 'GET', `${D}/tickets`)).toEqual({ tickets: [], total: 0, enabled: false });
    expect(call(reloaded, 'GET', `${D}/byo-number`).ruvo_number).toBeNull();
    const stored = world.storage.json(DOC);
    expect(stored.version).toBe(1);
    expect(Object.keys(stored)).toEqual(expect.arrayContaining(['voice_rules', 'staff', 'widget', 'voice', 'extra']));
    expect(JSON.stringify(stored)).not.toContain('tkt_local_');
  });

  it('reads keys an older document lacks as their defaults, without reseeding it', () => {
    const world = makeWorld();
    call(loadPage(world), 'GET', `${D}/settings`);
    const older = world.storage.json(DOC);
    for (const key of ['voice', 'widget', 'staff', 'extra', 'voice_rules']) delete older[key];
    delete older.conversations.threads;
    world.storage.setItem(DOC, JSON.stringify(older));

    const page = loadPage(world);
    expect(call(page, 'GET', `${D}/voice/settings`)).toEqual({
      default_engine: 'ruvo-studio',
      engine_source: 'brain',
      tenant_override: null,
    });
    expect(call(page, 'GET', `${D}/voice/chatterbox/status`).install_state).toBe('not_installed');
    expect(call(page, 'GET', `${D}/widget/config`).brand_color).toBe('#6366F1');
    expect(call(page, 'GET', `${D}/staff`).members).toHaveLength(1);
    expect(call(page, 'GET', `${D}/account/delete`).pending).toBe(false);
    expect(call(page, 'GET', `${D}/voice/rules`).rules).toEqual([]);
    expect(call(page, 'GET', `${D}/conversations/conv-demo-1`).messages).toEqual([]);
    call(page, 'POST', `${D}/staff/invite`, { email: 'new@b.co' });
    const after = world.storage.json(DOC);
    expect([after.version, after.client_id]).toEqual([1, older.client_id]);
    expect(after.staff.invites).toHaveLength(1);
    expect(world.logger.lines.filter((line) => line.message.includes('reseeding'))).toEqual([]);
  });
});

describe('seeding the reads of customer work', () => {
  const READS: [path: string, count: (reply: any) => number, demo: number][] = [
    ['/conversations', (reply) => reply.conversations.length, 3],
    ['/conversations/conv-demo-1', (reply) => reply.messages.length, 5],
    ['/ace/sessions', (reply) => reply.sessions.length, 1],
    ['/customers', (reply) => reply.customers.length, 3],
    ['/appointments', (reply) => reply.appointments.length, 2],
    ['/reports', (reply) => reply.conversion_by_objection.length, 3],
    ['/reports', (reply) => (reply.recovered_cents > 0 ? 1 : 0), 1],
  ];

  it.each(READS)('a demo build gives GET %s its demo content', (path, count, demo) => {
    expect(count(call(loadPage(makeWorld()), 'GET', `${D}${path}`))).toBe(demo);
  });

  it.each(READS.filter(([path]) => !path.includes('conv-demo')))(
    'a build with an API address gives GET %s nothing',
    (path, count) => {
      expect(count(call(loadPage(makeWorld({ api_base: 'https://api.example.com' })), 'GET', `${D}${path}`))).toBe(0);
    },
  );

  it('has no demo conversation to open in a build with an API address', () => {
    const page = loadPage(makeWorld({ api_base: 'https://api.example.com' }));
    expect(() => call(page, 'GET', `${D}/conversations/conv-demo-1`)).toThrow('Conversation conv-demo-1 not found');
  });
});
