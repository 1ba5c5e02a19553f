import { describe, expect, it } from 'vitest';
import { call, load, makeWorld } from './testing';

const SETTINGS = '/v1/dashboard/settings';

function patched(body: unknown, world = makeWorld()) {
  const backend = load(world);
  const reply = call(backend, 'PATCH', SETTINGS, body);
  return {
    reply,
    settings: reply.settings,
    stored: backend.context.documents.loadDocument().settings as any,
    backend,
    world,
  };
}

describe('saving settings', () => {
  it.each([
    ['clamps the no-show threshold', { no_show_risk_threshold: 140.6 }, { no_show_risk_threshold: 100 }],
    ['rounds a low no-show threshold', { no_show_risk_threshold: -3.2 }, { no_show_risk_threshold: 0 }],
    ['trims and lower-cases the screening mode', { screening_mode: ' FLAG ' }, { screening_mode: 'flag' }],
    ['ignores an unknown screening mode', { screening_mode: 'block' }, { screening_mode: 'screen' }],
    ['takes a sales style in any case', { sales_style: 'Assertive' }, { sales_style: 'assertive' }],
    [
      'takes a known assignment rule',
      { ticketing_assignment_rule: 'on_call' },
      { ticketing_assignment_rule: 'on_call' },
    ],
    [
      'ignores an assignment rule it does not know',
      { ticketing_assignment_rule: 'round_robin' },
      { ticketing_assignment_rule: 'unassigned' },
    ],
    ['clears the voice gender for any other text', { voice_gender: 'robot' }, { voice_gender: null }],
    ['keeps a known voice gender', { voice_gender: 'female' }, { voice_gender: 'female' }],
    ['trims and lower-cases the voice id, blank clears it', { voice_id: ' Heart ' }, { voice_id: 'heart' }],
    [
      'stores null for a blank optional text',
      { owner_alert_phone: '   ', quote_disclaimer: ' Est. only ' },
      { owner_alert_phone: null, quote_disclaimer: 'Est. only' },
    ],
    ['lower-cases the profession', { primary_profession: ' HVAC ' }, { primary_profession: 'hvac' }],
    [
      'stores null for a coordinate that is no number',
      { service_area_lat: '39.7', service_area_lng: -105.1 },
      { service_area_lat: null, service_area_lng: -105.1 },
    ],
    [
      'keeps services whole, names trimmed, unnamed entries dropped',
      { services: [' Drains ', { name: 'Heaters ', price_cents: 14950.4, quoteable: true }, 7, { name: ' ' }] },
      {
        services: [
          {
            name: 'Drains',
            duration_minutes: 60,
            emergency: false,
            price_cents: null,
            quoteable: false,
            quote_mode: 'exact',
            price_min_cents: null,
            price_max_cents: null,
            pricing_notes: '',
          },
          {
            name: 'Heaters',
            duration_minutes: 60,
            emergency: false,
            price_cents: 14950,
            quoteable: true,
            quote_mode: 'exact',
            price_min_cents: null,
            price_max_cents: null,
            pricing_notes: '',
          },
        ],
      },
    ],
    [
      'keeps the review link and the QuickBooks company id, trimmed',
      { google_review_url: ' https://g.page/r/abc/review ', quickbooks_realm_id: ' 9130 ' },
      { google_review_url: 'https://g.page/r/abc/review', quickbooks_realm_id: '9130' },
    ],
    [
      'clears a blank review link',
      { google_review_url: '  ', quickbooks_realm_id: null },
      { google_review_url: null, quickbooks_realm_id: null },
    ],
    [
      'trims transfer keywords, dropping blanks',
      { transfer_keywords: [' flood ', '', 'gas'] },
      { transfer_keywords: ['flood', 'gas'] },
    ],
    [
      'ignores values of the wrong type',
      { monthly_blog_enabled: 'yes', gbp_autopost_hour: '9', city: 5 },
      { monthly_blog_enabled: false, gbp_autopost_hour: 10, city: '' },
    ],
    [
      'updates the alert switches and quiet hours',
      { sms_alerts_enabled: false, quiet_hours_start: '22:00' },
      { sms_alerts_enabled: false, email_alerts_enabled: true, quiet_hours_start: '22:00', quiet_hours_end: '07:00' },
    ],
    [
      'takes the settings part of a nested body and the name from the client part',
      { settings: { city: ' Golden ' }, client: { name: ' Acme ' } },
      { city: 'Golden', business_name: 'Acme' },
    ],
  ])('%s', (_name, body, expected) => {
    expect(patched(body).settings).toMatchObject(expected);
  });

  it('keeps only good, better and best offers with a label, rounding their prices', () => {
    const { settings } = patched({
      sales_offers: [
        { name: 'Best', label: '  Full flush  ', price_cents: 129.6 },
        { tier: 'GOOD', label: 'Basic', price_cents: -5 },
        { tier: 'premium', label: 'Gold' },
        { tier: 'better', label: '   ' },
        'best',
      ],
    });
    expect(settings.sales_offers).toEqual([
      { tier: 'best', label: 'Full flush', price_cents: 130 },
      { tier: 'good', label: 'Basic' },
    ]);
  });

  it('switches to after-hours answering, as settings and answering mode both report', () => {
    const { backend } = patched({ afterhours_only: true });
    expect(call(backend, 'GET', SETTINGS).settings.afterhours_only).toBe(true);
    expect(call(backend, 'GET', '/v1/dashboard/admin/mode').current).toBe('shadow');
    call(backend, 'PATCH', SETTINGS, { afterhours_only: false });
    expect(call(backend, 'GET', '/v1/dashboard/admin/mode').current).toBe('active');
  });

  it('keeps the time zone and alert address in the identity only, carrying the other identity keys', () => {
    const world = makeWorld();
    world.storage.setItem(
      'ruvo-identity',
      JSON.stringify({ contactName: 'Ana', city: 'Lakewood', business_phone: '555' }),
    );
    const { reply, stored } = patched(
      { timezone: ' America/Chicago ', notification_email: ' ana@acme.test ', business_name: ' Acme ' },
      world,
    );
    expect(reply.settings).toMatchObject({ timezone: 'America/Chicago', notification_email: 'ana@acme.test' });
    expect(reply.client).toMatchObject({ timezone: 'America/Chicago', name: 'Acme' });
    expect(stored).not.toHaveProperty('timezone');
    expect(stored).not.toHaveProperty('notification_email');
    expect(world.storage.json('ruvo-identity')).toEqual({
      contactName: 'Ana',
      city: 'Lakewood',
      business_phone: '555',
      timezone: 'America/Chicago',
      email: 'ana@acme.test',
      businessName: 'Acme',
    });
  });

  it('still answers when the identity cannot be written', () => {
    const world = makeWorld();
    const backend = load(world);
    call(backend, 'GET', SETTINGS);
    world.storage.failWrites = true;
    expect(call(backend, 'PATCH', SETTINGS, { timezone: 'Europe/Paris' }).entries_added).toBe(0);
  });

  it('keeps texting settings in memory: capped, and back to the defaults after a reload', () => {
    const world = makeWorld();
    const backend = load(world);
    call(backend, 'PATCH', SETTINGS, { sms_daily_cap: '0', sms_missed_call_enabled: true, sms_quiet_end: '09:30' });
    expect(call(backend, 'GET', '/v1/dashboard/texting').settings).toMatchObject({
      sms_daily_cap: 1,
      sms_missed_call_enabled: true,
      sms_quiet_end: '09:30',
    });
    call(backend, 'PATCH', SETTINGS, { sms_daily_cap: 'lots' });
    expect(call(backend, 'GET', '/v1/dashboard/texting').settings.sms_daily_cap).toBe(1);
    call(backend, 'PATCH', SETTINGS, { sms_daily_cap: 2500.4 });
    expect(call(backend, 'GET', '/v1/dashboard/texting').settings.sms_daily_cap).toBe(2000);
    expect(call(load(world), 'GET', '/v1/dashboard/texting').settings).toMatchObject({
      sms_daily_cap: 200,
      sms_missed_call_enabled: false,
      sms_quiet_end: '08:00',
    });
  });

  it('sets the ticket queue switches for the page, which start off again after a reload', () => {
    const world = makeWorld();
    const backend = load(world);
    call(backend, 'PATCH', SETTINGS, {
      ticketing_enabled: true,
      ticketing_assignment_rule: 'owner',
      ticketing_sync_email_to: 'desk@acme.test',
    });
    expect(backend.context.ticketSwitches.current()).toMatchObject({
      ticketing_enabled: true,
      ticketing_assignment_rule: 'owner',
      ticketing_sync_email_to: 'desk@acme.test',
      ticketing_notify_caller: true,
    });
    const reloaded = load(world);
    expect(reloaded.context.ticketSwitches.current().ticketing_enabled).toBe(false);
    expect(call(reloaded, 'GET', SETTINGS).settings.ticketing_enabled).toBe(true);
  });

  it('marks onboarding complete with the time', () => {
    const world = makeWorld();
    const backend = load(world);
    const reply = call(backend, 'POST', '/v1/dashboard/onboarding/complete');
    expect(reply).toEqual({ ok: true, onboarding_completed_at: new Date(world.clock.now()).toISOString() });
    expect(call(backend, 'GET', SETTINGS).settings.onboarding_completed_at).toBe(reply.onboarding_completed_at);
  });
});

describe('the settings record', () => {
  it('fills its frame from the document and its defaults', () => {
    const world = makeWorld();
    world.storage.setItem('ruvo-identity', JSON.stringify({ contactName: 'Ana' }));
    const backend = load(world);
    backend.context.documents.patchDocument('staff', { members: [{ id: 'usr-1' }, { id: 'usr-2' }] });
    const reply = call(backend, 'GET', SETTINGS);
    expect(reply.client).toMatchObject({
      name: 'Your Business',
      timezone: 'America/Denver',
      plan_tier: 'enterprise',
      paused: false,
      addons: [],
    });
    expect(reply.staff_count).toBe(3);
    expect(Date.parse(reply.billing.next_invoice_at) - world.clock.now()).toBe(720 * 3_600_000);
    expect(reply.billing).toMatchObject({ monthly_cents: 0, source: 'local' });
    expect(reply.oauth_setup_needed).toEqual([
      'google_calendar',
      'outlook_calendar',
      'google_business',
      'facebook',
      'quickbooks',
    ]);
    expect(reply.settings).toMatchObject({
      screening_mode: 'screen',
      voice_persona: 'calm',
      sales_style: 'balanced',
      sales_offers: [],
      no_show_risk_threshold: 60,
      emergency_warm_transfer: true,
      transfer_business_hours_only: false,
      auto_review_requests: true,
      notification_email: null,
      hours: null,
    });
  });

  it.each([
    ['the contact name', { contactName: 'Ana', username: 'ana1' }, 'Ana'],
    ['the user name', { username: 'ana1' }, 'ana1'],
    ['the fixed name', {}, 'Your business'],
  ])('names a workspace without a business name after %s', (_name, identity, expected) => {
    const world = makeWorld();
    world.storage.setItem('ruvo-identity', JSON.stringify(identity));
    const backend = load(world);
    backend.context.documents.patchDocument('settings', { business_name: '' });
    expect(call(backend, 'GET', SETTINGS).client.name).toBe(expected);
  });

  it('falls back to the system time zone, then to UTC', () => {
    const world = makeWorld();
    expect(call(load(world), 'GET', SETTINGS).settings.timezone).toBe('America/Denver');
    world.clock.zone = null;
    expect(call(load(world), 'GET', SETTINGS).client.timezone).toBe('UTC');
  });
});

describe('call handling and summary keys across a reload', () => {
  const saved = {
    call_answering_mode: 'overflow',
    call_recording_enabled: false,
    call_recording_disclosure: false,
    call_recording_retention_days: 30.4,
    escalate_after_minutes: 45,
    owner_summary_email_enabled: false,
    owner_summary_recipient_emails: ' a@b.test, c@d.test ',
    owner_summary_scope: 'new_leads_bookings',
  };

  it('keeps them and returns them from a new back end over the same storage', () => {
    const world = makeWorld();
    const first = load(world);
    expect(call(first, 'PATCH', SETTINGS, saved).settings).toMatchObject({
      call_answering_mode: 'overflow',
      call_recording_retention_days: 30,
    });
    const reloaded = call(load(world), 'GET', SETTINGS).settings;
    expect(reloaded).toMatchObject({
      call_answering_mode: 'overflow',
      call_recording_enabled: false,
      call_recording_disclosure: false,
      call_recording_retention_days: 30,
      escalate_after_minutes: 45,
      owner_summary_email_enabled: false,
      owner_summary_recipient_emails: 'a@b.test, c@d.test',
      owner_summary_scope: 'new_leads_bookings',
    });
  });

  it('reports their defaults before any save', () => {
    expect(call(load(makeWorld()), 'GET', SETTINGS).settings).toMatchObject({
      call_answering_mode: 'always',
      call_recording_enabled: true,
      call_recording_disclosure: true,
      call_recording_retention_days: 90,
      escalate_after_minutes: 15,
      owner_summary_email_enabled: true,
      owner_summary_recipient_emails: '',
      owner_summary_scope: 'every_call',
    });
  });

  it.each([
    [{ call_answering_mode: 'sometimes' }, { call_answering_mode: 'always' }],
    [{ owner_summary_scope: 'weekly' }, { owner_summary_scope: 'every_call' }],
    [{ call_recording_enabled: 'no' }, { call_recording_enabled: true }],
    [{ call_recording_retention_days: '30' }, { call_recording_retention_days: 90 }],
    [{ escalate_after_minutes: 500 }, { escalate_after_minutes: 120 }],
    [{ escalate_after_minutes: 0 }, { escalate_after_minutes: 1 }],
  ])('checks %j and keeps %j', (body, kept) => {
    const world = makeWorld();
    call(load(world), 'PATCH', SETTINGS, body);
    expect(call(load(world), 'GET', SETTINGS).settings).toMatchObject(kept);
  });
});

describe('the texting overview mode', () => {
  it.each([
    ['active', 'active'],
    ['shadow', 'shadow'],
    ['off', 'off'],
    ['test', 'test'],
  ])('after setting the mode %j reports %j, also after a reload', (mode, reported) => {
    const world = makeWorld();
    call(load(world), 'POST', '/v1/dashboard/admin/mode', { mode });
    expect(call(load(world), 'GET', '/v1/dashboard/texting').mode).toBe(reported);
  });
});

describe('the sign-in security switch', () => {
  it.each([true, false])('keeps require_mfa %s across a reload and ignores a value of another kind', (on) => {
    const world = makeWorld();
    call(load(world), 'PATCH', SETTINGS, { require_mfa: on });
    call(load(world), 'PATCH', SETTINGS, { require_mfa: 'yes' });
    expect(call(load(world), 'GET', SETTINGS).settings.require_mfa).toBe(on);
  });
});
