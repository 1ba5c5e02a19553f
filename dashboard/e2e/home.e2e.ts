import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { QUIET_HOME_SUMMARY, openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const START = new Date('2026-03-10T15:00:00Z');
const minutesFromNow = (now: number, minutes: number) => new Date(now + minutes * 60_000).toISOString();

const settingsRecord = {
  client: { id: 'c1', name: 'Bright Pipes' },
  settings: {
    business_name: 'Bright Pipes',
    primary_profession: 'plumbing',
    services: ['Drain cleaning'],
    hours: { monday: { open: '08:00', close: '17:00', closed: false } },
  },
  integrations: { google_calendar: true },
  oauth_available: [],
  oauth_setup_needed: ['quickbooks'],
};

function serveHome(now: number, summary: Record<string, unknown> = {}) {
  serveSettings(harness, settingsRecord);
  harness.api.on('GET', '/v1/dashboard', {
    json: {
      ...QUIET_HOME_SUMMARY,
      business_name: 'Bright Pipes',
      mock: true,
      revenue: { recovered_dollars: 1520, calls_caught: 12, appointments_booked: 5, reviews_requested: 3 },
      attention: [
        {
          id: 'a1',
          kind: 'price_dispute',
          headline: 'James wants a price match',
          detail: 'Another company quoted $1,500.',
          cta_label: 'Call James',
          cta_tel: '+1 (303) 555-0142',
          cta_href: '/dashboard/conversations/_?id=conv-2',
        },
        {
          id: 'conv/7',
          kind: 'high_value_lead',
          headline: 'Big job',
          detail: '',
          cta_label: 'Open',
          cta_href: '//evil.test',
        },
        {
          id: 'a3',
          kind: 'mode_not_live',
          headline: 'Not live',
          cta_label: 'Turn on',
          cta_href: '/dashboard/settings/mode',
        },
      ],
      ruvo_status: { active_conversations: 2, last_message_at: minutesFromNow(now, -5) },
      next_appointment: { customer_name: 'Ann', service: 'Leak repair', starts_at: '2026-03-10T20:30:00Z' },
      ...summary,
    },
  });
  harness.api.on('GET', '/v1/dashboard/appointments', {
    json: {
      appointments: [
        {
          id: 'old',
          customer_name: 'Old',
          service: 'Drain',
          starts_at: minutesFromNow(now, -40),
          estimated_value_cents: 10_000,
        },
        {
          id: 'now',
          customer_name: 'Ann',
          service: 'Leak',
          starts_at: minutesFromNow(now, -20),
          no_show_risk: 0.5,
          estimated_value_cents: 25_050,
        },
        { id: 'later', customer_name: 'Bo', service: 'Heater', starts_at: minutesFromNow(now, 90), no_show_risk: 0.2 },
      ],
    },
  });
  harness.api.on('GET', '/v1/dashboard/conversations', {
    json: {
      conversations: [
        {
          id: 'c1',
          customer_name: 'James',
          channel: 'sms',
          preview: 'Can you match?',
          last_message_at: minutesFromNow(now, -5),
        },
      ],
    },
  });
  harness.api.on('GET', '/v1/dashboard/learning', {
    json: { enabled: true, suggestions: [{ status: 'pending', title: 'Add Saturday hours' }] },
  });
  harness.api.on('GET', '/api/ruvo/insights', {
    json: { clients: [{ client_id: 'c1', enough_data: true, conversations: 9, bookings: 4, outcomes: 2 }] },
  });
}

const screen = (page: Page) => page.locator('[data-screen="home"]');

describe('the home screen', () => {
  it('shows the demo workspace, the figures, attention links, today and the cards', async () => {
    const now = START.getTime();
    serveHome(now);
    const { page, shell } = await openDashboard(harness, '/dashboard/', {
      shell: true,
      clock: START,
      reducedMotion: true,
    });
    shell!.handle('plugin:opener|open_url', () => null);
    const home = screen(page);
    await home.locator('[data-demo-banner]').waitFor();
    expect(await home.locator('[data-demo-banner]').innerText()).toBe(
      'Demo workspace — your live numbers will replace these once Ruvo is wired in.',
    );
    await expect
      .poll(() => home.locator('[data-home-revenue] [data-count-up]').first().getAttribute('data-count-up'))
      .toBe('$1,520');
    const revenue = await home.locator('[data-home-revenue]').innerText();
    expect(revenue).toContain('in estimated revenue Ruvo recovered for Bright Pipes.');
    expect(revenue).toContain('jobs booked');
    expect(revenue).toContain('using average job values');

    // Answering is live (the shell's snapshot): the "not live" hint goes, the other two stay.
    await home.getByText('Needs your attention · 2').waitFor();
    const cards = home.locator('[data-attention]');
    expect(
      await cards.evaluateAll((links) => links.map((link) => [link.dataset.attention, link.getAttribute('href')])),
    ).toEqual([
      ['a1', 'tel:+13035550142'],
      ['conv/7', '/dashboard/conversations/_/?id=conv%2F7'],
    ]);
    await cards.first().click();
    await expect
      .poll(() => shell!.calls.filter((call) => call.cmd === 'plugin:opener|open_url').map((call) => call.args))
      .toEqual([{ url: 'tel:+13035550142' }]);
    expect(new URL(page.url()).pathname).toBe('/dashboard/');

    const today = home.getByRole('region', { name: 'Today on the books' });
    await today.locator('[data-appointment="later"]').waitFor();
    expect(
      await today.locator('[data-appointment]').evaluateAll((rows) => rows.map((row) => row.dataset.appointment)),
    ).toEqual(['now', 'later']);
    expect(await today.locator('[data-appointment="now"]').innerText()).toContain('may not show');
    expect(await today.locator('[data-appointment="later"]').innerText()).not.toContain('may not show');

    expect(await home.getByRole('region', { name: 'Ruvo status' }).innerText()).toContain(
      'Currently handling 2 conversations',
    );
    await home.getByRole('region', { name: "This week's activity" }).getByText('Bookings').waitFor();
    expect(await home.getByRole('region', { name: 'Next appointment' }).innerText()).toContain('Tuesday at 3:30 PM');
    expect(await home.getByRole('region', { name: 'What Ruvo learned' }).innerText()).toContain(
      '1 suggestion waiting for you.',
    );
    expect(await home.locator('[data-figure="Last 7 days (est.)"] [data-count-up]').getAttribute('data-count-up')).toBe(
      '$351',
    );

    const setup = home.locator('[data-home-setup]');
    expect(await setup.innerText()).toContain('Next: Set up the phone Ruvo answers');
    expect(await setup.locator('[data-step="calendar"]').getAttribute('data-state')).toBe('done');
    const connect = home.getByRole('region', { name: 'Connect your accounts' });
    expect(
      await connect.locator('[data-integration]').evaluateAll((rows) => rows.map((row) => row.dataset.integration)),
    ).toEqual(['outlook_calendar', 'google_business', 'facebook', 'quickbooks']);
    expect(await connect.locator('[data-integration="quickbooks"]').getAttribute('data-tone')).toBe('info');
    expect(await connect.locator('[data-integration="facebook"]').getAttribute('data-tone')).toBe('warn');
    const activity = await home
      .getByRole('region', { name: 'Recent activity' })
      .locator('[data-activity]')
      .allInnerTexts();
    // Newest first by the instant each names: the booking ahead, then the message five minutes ago, then the rest.
    expect(activity.map((entry) => entry.split('\n')[0])).toEqual([
      'Bo booked Heater',
      'James · SMS',
      'Ann booked Leak',
      'Old booked Drain',
    ]);
  });

  it('hides a lone "not live" hint while answering is live', async () => {
    serveHome(START.getTime(), {
      attention: [
        {
          id: 'a3',
          kind: 'mode_not_live',
          headline: 'Not live',
          cta_label: 'Turn on',
          cta_href: '/dashboard/settings/mode',
        },
      ],
    });
    const { page } = await openDashboard(harness, '/dashboard/', { shell: true, reducedMotion: true });
    await screen(page).locator('[data-home-revenue]').waitFor();
    await screen(page).getByRole('region', { name: 'Ruvo status' }).waitFor();
    expect(await screen(page).getByText('Needs your attention', { exact: false }).count()).toBe(0);
  });

  it.each([
    ['the error panel', {}, "We couldn't load your home screen"],
    [
      'the welcome panel once set up here',
      { 'ruvo-onboarding-complete': '1', 'ruvo-onboarding-data': '{"businessName":"Bright Pipes"}' },
      'Welcome, Bright Pipes.',
    ],
  ])('shows %s when the summary fails, and the content with the next good read', async (_name, storage, title) => {
    let failing = true;
    serveHome(START.getTime());
    harness.api.on('GET', '/v1/dashboard', () =>
      failing
        ? { status: 503, json: { detail: 'down' } }
        : { json: { ...QUIET_HOME_SUMMARY, business_name: 'Bright Pipes' } },
    );
    const { page } = await openDashboard(harness, '/dashboard/', {
      shell: true,
      clock: START,
      storage,
      reducedMotion: true,
    });
    await screen(page).getByText(title).waitFor();
    expect(await screen(page).locator('[data-home-skeleton]').count()).toBe(0);
    failing = false;
    await page.clock.runFor(30_000);
    await screen(page).locator('[data-home-revenue]').waitFor();
  });
});
