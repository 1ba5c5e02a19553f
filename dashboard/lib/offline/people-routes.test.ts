import { describe, expect, it } from 'vitest';
import { call, loadPage, makeWorld, refusalOf, type World } from './testing';

const D = '/v1/dashboard';

function withIdentity(identity: Record<string, string>): World {
  const world = makeWorld();
  world.storage.setItem('ruvo-identity', JSON.stringify(identity));
  return world;
}

describe('account deletion', () => {
  it('schedules the deletion 30 days ahead, keeps it, and takes it back', () => {
    const world = withIdentity({ contactName: 'Dana Owner', email: 'dana@shop.com' });
    const asked = call(loadPage(world), 'POST', `${D}/account/delete`, { reason: 'closing' });
    expect(asked).toEqual({
      pending: true,
      actionable: true,
      grace_days: 30,
      requested_at: '2026-03-10T15:00:00.000Z',
      scheduled_for: '2026-04-09T15:00:00.000Z',
      requested_by: 'Dana Owner',
    });
    expect(call(loadPage(world), 'GET', `${D}/account/delete`)).toEqual(asked);
    expect(world.storage.json('ruvo-local-bff').extra.account_deletion.reason).toBe('closing');
    expect(call(loadPage(world), 'DELETE', `${D}/account/delete`)).toMatchObject({
      pending: false,
      requested_by: null,
    });
  });

  it.each([
    [{ email: 'e@shop.com', username: 'u' }, 'e@shop.com'],
    [{ username: 'u' }, 'u'],
    [{}, null],
  ])('names the requester from %j', (identity, expected) => {
    expect(call(loadPage(withIdentity(identity)), 'POST', `${D}/account/delete`, {}).requested_by).toBe(expected);
  });
});

describe('staff and invites', () => {
  it('lists the owner first, then members, and invites newest first', () => {
    const world = withIdentity({ email: 'Owner@Shop.com' });
    const page = loadPage(world);
    call(page, 'POST', `${D}/staff/invite`, { email: ' Tech@Shop.com ', role: 'manager' });
    world.clock.advanceHours(1);
    call(page, 'POST', `${D}/staff/invite`, { email: 'desk@shop.com', role: 'boss' });
    const staff = call(page, 'GET', `${D}/staff`);
    expect(staff.members).toEqual([
      {
        id: 'owner',
        email: 'Owner@Shop.com',
        role: 'owner',
        created_at: world.storage.json('ruvo-local-bff').generated_at,
        disabled: false,
        is_you: true,
      },
    ]);
    expect(staff.invites.map((invite: any) => [invite.email, invite.role, invite.is_pending])).toEqual([
      ['desk@shop.com', 'agent', true],
      ['tech@shop.com', 'manager', true],
    ]);
    expect(staff.invites[0].id).toMatch(/^inv-[0-9a-z]{8}$/);
    expect(staff.invites[0].invited_by_email).toBe('Owner@Shop.com');
    expect(Date.parse(staff.invites[0].expires_at) - world.clock.ms).toBe(168 * 3_600_000);
  });

  it.each([
    ['', 'Provide a valid email address to invite.'],
    ['no-at-sign', 'Provide a valid email address to invite.'],
    ['OWNER@shop.com', 'owner@shop.com is already a member of this workspace.'],
  ])('refuses to invite %j', (email, message) => {
    expect(refusalOf(loadPage(withIdentity({ email: 'owner@Shop.com' })), 'POST', `${D}/staff/invite`, { email })).toBe(
      message,
    );
  });

  it('gives the owner a placeholder address made from the client id when the identity has none', () => {
    const staff = call(loadPage(makeWorld()), 'GET', `${D}/staff`);
    expect(staff.members[0].email).toMatch(/^owner@local-[0-9a-f]{8}\.local$/);
  });

  it('accepts an invite once, makes the member, and refuses a member invited again', () => {
    const world = withIdentity({ email: 'owner@shop.com', businessName: 'Pipes' });
    const page = loadPage(world);
    const { invite, accept_url, email_sent } = call(page, 'POST', `${D}/staff/invite`, { email: 'tech@shop.com' });
    expect([accept_url, email_sent]).toEqual([`/invite/${invite.id}`, false]);
    expect(call(page, 'GET', `${D}/invites/%20${invite.id}%20`)).toMatchObject({
      valid: true,
      email: 'tech@shop.com',
      role: 'agent',
      client_name: 'Pipes',
    });
    expect(refusalOf(page, 'POST', `${D}/invites/accept`, { token: invite.id, password: 'short' })).toBe(
      'Password must be at least 8 characters.',
    );
    const accepted = call(page, 'POST', `${D}/invites/accept`, { token: invite.id, password: 'long enough' });
    expect(accepted.user).toMatchObject({ email: 'tech@shop.com', role: 'agent' });
    expect(accepted.user.id).toMatch(/^usr-[0-9a-z]{8}$/);
    expect(accepted.session_token).toContain(accepted.user.id);
    expect(Date.parse(accepted.expires_at) - world.clock.ms).toBe(720 * 3_600_000);
    expect(refusalOf(page, 'POST', `${D}/invites/accept`, { token: invite.id, password: 'long enough' })).toBe(
      'This invite has already been used. Sign in instead.',
    );
    expect(call(page, 'GET', `${D}/invites/${invite.id}`)).toEqual({ valid: false, reason: 'consumed' });
    expect(refusalOf(page, 'POST', `${D}/staff/invite`, { email: 'TECH@shop.com' })).toBe(
      'tech@shop.com is already a member of this workspace.',
    );
    const members = call(loadPage(world), 'GET', `${D}/staff`).members;
    expect(members.map((member: any) => [member.email, member.is_you])).toEqual([
      ['owner@shop.com', true],
      ['tech@shop.com', false],
    ]);
  });

  it.each([
    [{ password: 'long enough' }, 'This invite link is incomplete. Ask for a new one.'],
    [{ token: 'inv-none', password: 'long enough' }, 'This invite link is invalid or has already been used.'],
  ])('refuses the acceptance %j', (body, message) => {
    expect(refusalOf(loadPage(makeWorld()), 'POST', `${D}/invites/accept`, body)).toBe(message);
  });

  it('reports a revoked invite as revoked even once it has expired, and refuses to accept it', () => {
    const world = makeWorld();
    const page = loadPage(world);
    const { invite } = call(page, 'POST', `${D}/staff/invite`, { email: 'a@b.co' });
    expect(call(page, 'GET', `${D}/invites/%20`)).toEqual({ valid: false, reason: 'missing_token' });
    expect(call(page, 'GET', `${D}/invites/inv-none`)).toEqual({ valid: false, reason: 'unknown' });
    world.clock.advanceHours(200);
    expect(call(page, 'GET', `${D}/invites/${invite.id}`)).toEqual({ valid: false, reason: 'expired' });
    expect(refusalOf(page, 'POST', `${D}/invites/accept`, { token: invite.id, password: '12345678' })).toBe(
      'This invite has expired. Ask your teammate for a fresh link.',
    );
    expect(call(page, 'POST', `${D}/staff/invite/${invite.id}/revoke`)).toEqual({ ok: true });
    const revokedAt = world.storage.json('ruvo-local-bff').staff.invites[0].revoked_at;
    world.clock.advanceHours(1);
    call(page, 'POST', `${D}/staff/invite/${invite.id}/revoke`);
    expect(world.storage.json('ruvo-local-bff').staff.invites[0].revoked_at).toBe(revokedAt);
    expect(call(page, 'GET', `${D}/invites/${invite.id}`)).toEqual({ valid: false, reason: 'revoked' });
    expect(refusalOf(page, 'POST', `${D}/invites/accept`, { token: invite.id, password: '12345678' })).toBe(
      'This invite was cancelled. Ask your teammate for a new one.',
    );
    expect(call(page, 'GET', `${D}/staff`).invites[0].is_pending).toBe(false);
  });

  it('changes a member’s role and keeps it across a reload, and removes members', () => {
    const world = makeWorld();
    const page = loadPage(world);
    const { invite } = call(page, 'POST', `${D}/staff/invite`, { email: 'a@b.co', role: 'agent' });
    const { user } = call(page, 'POST', `${D}/invites/accept`, { token: invite.id, password: '12345678' });
    expect(call(page, 'PATCH', `${D}/staff/${user.id}`, { role: 'billing_admin' })).toEqual({ ok: true });
    expect(call(loadPage(world), 'GET', `${D}/staff`).members[1].role).toBe('billing_admin');
    expect(refusalOf(page, 'PATCH', `${D}/staff/${user.id}`, { role: 'owner' })).toBe(
      'Invalid role -- use manager | agent | billing_admin | read_only.',
    );
    expect(refusalOf(page, 'PATCH', `${D}/staff/owner`, { role: 'agent' })).toBe("The owner role can't be changed.");
    expect(refusalOf(page, 'PATCH', `${D}/staff/usr-none`, { role: 'agent' })).toBe('Staff member usr-none not found.');
    expect(refusalOf(page, 'DELETE', `${D}/staff/usr-none`)).toBe('Staff member usr-none not found.');
    expect(call(page, 'GET', `${D}/settings`).staff_count).toBe(2);
    expect(call(page, 'DELETE', `${D}/staff/${user.id}`)).toEqual({ ok: true });
    expect(call(loadPage(world), 'GET', `${D}/staff`).members).toHaveLength(1);
  });
});

describe('billing and referrals', () => {
  it('shows the plan as complimentary with one paid invoice a month ago', () => {
    const world = makeWorld();
    const billing = call(loadPage(world), 'GET', `${D}/billing`);
    expect(billing).toMatchObject({
      plan_tier: 'enterprise',
      plan_label: 'Enterprise (offline)',
      status: 'comp',
      source: 'local',
      line_items: [{ id: 'plan-enterprise', label: 'Enterprise (offline)', amount_cents: 0, kind: 'plan' }],
      portal_url: null,
    });
    expect(Date.parse(billing.invoices[0].created_at)).toBe(world.clock.ms - 720 * 3_600_000);
    expect(call(loadPage(world), 'GET', `${D}/billing/invoices`)).toEqual({ available: false, invoices: [] });
  });

  it('makes the referral slug from the random part of the client id', () => {
    const world = makeWorld();
    const page = loadPage(world);
    const client_id: string = call(page, 'GET', `${D}/settings`).client.id;
    const referrals = call(page, 'GET', `${D}/referrals`);
    const slug = client_id.slice('local-'.length);
    expect(slug).toMatch(/^[0-9a-f]{8}$/);
    expect(referrals.link).toEqual({ slug, url: `${world.config.web_site.replace(/\/+$/, '')}/r/${slug}` });
    expect(referrals.stats).toMatchObject({ reward: 'one_free_month', clicks: 0, pending_cents: 0 });
  });

  it.each([
    ['GET', '/v1/public/ref/a%20b', 'a b'],
    ['POST', '/v1/public/ref/abc/click', 'click'],
  ])('answers %s %s for the slug %j', (method, path, slug) => {
    const world = makeWorld();
    const reply = call(loadPage(world), method, path, method === 'POST' ? {} : undefined);
    expect(reply).toMatchObject({ slug, self_referral: false, referrer: { client_id: 'demo', business_name: 'Ruvo' } });
    expect(reply.signup_url).toBe(
      `${world.config.web_site.replace(/\/+$/, '')}/signup?ref=${encodeURIComponent(slug)}`,
    );
  });
});

describe('the chat widget', () => {
  const CONFIG = `${D}/widget/config`;

  it('reads the defaults and the business name', () => {
    expect(call(loadPage(makeWorld()), 'GET', CONFIG)).toMatchObject({
      business_name: 'Your Business',
      brand_color: '#6366F1',
      position: 'bottom-right',
      proactive_delay_seconds: 45,
      page_greetings: {},
      collect_phone: true,
    });
  });

  it('stores a save and reads it back after a reload', () => {
    const world = makeWorld();
    const saved = call(loadPage(world), 'PUT', CONFIG, {
      business_name: '  Pipes & Co ',
      brand_color: '#abc',
      brand_color_text: '#00ff00',
      logo_url: ' https://cdn.example.com/logo.png ',
      position: 'top-left',
      greeting: 'Hey',
      offline_message: null,
      proactive_delay_seconds: 9000.4,
      page_greetings: { '/pricing': 'Questions?', '/x': 5 },
      collect_phone: false,
    });
    const expected = {
      business_name: 'Pipes & Co',
      brand_color: '#ABC',
      brand_color_text: '#00FF00',
      logo_url: 'https://cdn.example.com/logo.png',
      position: 'bottom-right',
      greeting: 'Hey',
      offline_message: "We're away -- leave a message and we'll get back to you.",
      proactive_delay_seconds: 3600,
      page_greetings: { '/pricing': 'Questions?' },
      collect_phone: false,
    };
    expect(saved).toMatchObject(expected);
    expect(call(loadPage(world), 'GET', CONFIG)).toMatchObject(expected);
    const cleared = call(loadPage(world), 'PUT', CONFIG, { business_name: ' ', logo_url: '  ' });
    expect(cleared).toMatchObject({ business_name: 'Your Business', logo_url: null, greeting: 'Hey' });
  });

  it.each([
    [{ logo_url: 'javascript:alert(1)' }, 'Logo URL must be an http or https address.'],
    [{ logo_url: 'data:image/png;base64,AAAA' }, 'Logo URL must be an http or https address.'],
    [{ logo_url: 'logo.png' }, 'Logo URL must be an http or https address.'],
    [{ brand_color: 'red' }, 'Colors must be hex values like #6366F1.'],
    [{ brand_color_text: '#12345' }, 'Colors must be hex values like #6366F1.'],
    [{ brand_color: '#fff;background:url(x)' }, 'Colors must be hex values like #6366F1.'],
  ])('refuses %j and changes nothing', (body, message) => {
    const world = makeWorld();
    const page = loadPage(world);
    expect(refusalOf(page, 'PUT', CONFIG, { greeting: 'Changed', ...body })).toBe(message);
    expect(call(page, 'GET', CONFIG).greeting).toBe('Hi! How can we help you today?');
  });
});

describe('phone numbers', () => {
  it.each([
    ['', '303', 'US'],
    ['?area_code=(720)%20555&country=CA', '720', 'CA'],
    ['?area_code=72', '303', 'US'],
  ])('offers three sample numbers for %j', (query, code, country) => {
    const reply = call(loadPage(makeWorld()), 'GET', `${D}/channels/phone/available${query}`);
    expect(reply).toMatchObject({ area_code: code, country });
    expect(reply.numbers.map((number: any) => number.phone_number)).toEqual([
      `+1${code}5550100`,
      `+1${code}5550101`,
      `+1${code}5550102`,
    ]);
  });

  it('has no forwarding before a number is provisioned, and forgets the number after a reload', () => {
    const world = makeWorld();
    const page = loadPage(world);
    const before = call(page, 'GET', `${D}/byo-number`);
    expect(before).toEqual({ business_number: null, verified: false, pending: false, ruvo_number: null });
    expect('forwarding' in before).toBe(false);
    const provisioned = call(page, 'POST', `${D}/channels/phone`, { area_code: 720 });
    expect(provisioned).toMatchObject({ id: 'local-phone', phone_number: '+17205550100', status: 'active' });
    expect(call(page, 'GET', `${D}/byo-number`).forwarding).toEqual({
      ruvo_number: '+17205550100',
      modes: ['always'],
      carriers: [],
    });
    call(page, 'POST', `${D}/channels/phone`, { phone_number: ' +13035550199 ' });
    expect(call(page, 'GET', `${D}/byo-number`).ruvo_number).toBe('+13035550199');
    expect(call(loadPage(world), 'GET', `${D}/byo-number`).ruvo_number).toBeNull();
  });
});

describe('operator console stubs', () => {
  it.each([
    ['POST', 'run-cycle', { ok: true, queued: false }],
    ['GET', 'status', { status: 'idle', last_run_at: null }],
    ['GET', 'leads', { leads: [] }],
    ['GET', 'outreach-queue', { items: [] }],
    ['GET', 'content-calendar', { items: [] }],
    ['GET', 'sales-inbox', { messages: [] }],
    ['DELETE', 'other', { ok: false, error: 'unknown operator path', path: '/v1/operator/internal-os/other' }],
  ])('%s %s', (method, suffix, expected) => {
    const world = makeWorld();
    const reply = call(
      loadPage(world),
      method,
      `/v1/operator/internal-os/${suffix}`,
      method === 'POST' ? {} : undefined,
    );
    expect(reply).toMatchObject({ ...expected, generated_at: '2026-03-10T15:00:00.000Z' });
  });
});
