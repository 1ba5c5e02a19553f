import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { openDashboard, owner, serveSettings } from './signed-in';

const harness = useHarness();

const record = {
  client: { id: 'c1', name: 'Acme', timezone: 'America/Chicago', plan_tier: 'starter', paused: false },
  settings: { business_name: 'Acme' },
  billing: {
    plan_label: 'Starter',
    plan_tier: 'starter',
    monthly_cents: 4900,
    next_invoice_at: '2026-02-01T00:00:00Z',
  },
  integrations: { google_calendar: true, outlook: true },
  oauth_available: [],
  oauth_setup_needed: ['facebook'],
  staff_count: 1,
};

async function openHub(role: string) {
  serveSettings(harness, record);
  harness.api.on('GET', '/v1/dashboard/snapshot', { json: { mode: 'active', generated_at: new Date().toISOString() } });
  return openDashboard(harness, '/dashboard/settings/', { shell: true, user: { ...owner, role } });
}

const rowTitles = (page: Page) =>
  page.locator('[data-screen="settings-hub"] section a span span:first-child').allTextContents();
const text = (page: Page) => page.locator('[data-screen="settings-hub"]').innerText();

describe('the settings hub', () => {
  it('shows the owner the plan, the mode, the accounts to connect and, inside More settings, every row', async () => {
    const { page } = await openHub('owner');
    const hub = page.locator('[data-screen="settings-hub"]');
    await hub.getByText('STARTER plan').waitFor();
    expect(await hub.getByRole('heading', { level: 1 }).textContent()).toBe('Acme');
    await hub.getByText('ANSWERING', { exact: true }).waitFor();
    expect(await hub.getByRole('link', { name: /Ruvo is answering customers\./ }).getAttribute('href')).toMatch(
      /\/dashboard\/settings\/mode\/?$/,
    );

    const connect = hub.getByRole('region', { name: 'Connect your accounts' });
    const facebook = connect.locator('[data-integration="facebook"]');
    expect(await facebook.innerText()).toContain('Coming soon');
    expect(await facebook.locator('[data-dot]').getAttribute('data-dot')).toBe('info');
    expect(await connect.locator('[data-dot="warn"]').count()).toBe(2);
    expect(await connect.locator('[data-integration="google_calendar"]').count()).toBe(0);
    expect(await connect.locator('[data-integration="outlook_calendar"]').count()).toBe(0);

    expect(await hub.getByText('Chat widget').count()).toBe(0);
    await hub.getByRole('button', { name: 'More settings' }).click();
    await hub.getByText('Chat widget').waitFor();
    expect(await text(page)).toContain('1 person');
    expect(await text(page)).toContain('Starter · $49/mo');
    await hub.getByRole('button', { name: 'Advanced — For your IT or web person' }).click();
    expect(await text(page)).toContain('Google Calendar · Outlook');
    expect(await rowTitles(page)).toEqual(expect.arrayContaining(['Staff list', 'Billing', 'Integrations']));
    expect(await hub.getByRole('button', { name: 'Sign out' }).count()).toBe(1);
  });

  it('shows a manager the staff list but no billing row', async () => {
    const { page } = await openHub('manager');
    const hub = page.locator('[data-screen="settings-hub"]');
    await hub.getByRole('button', { name: 'More settings' }).click();
    await hub.getByText('Chat widget').waitFor();
    const titles = await rowTitles(page);
    expect(titles).toContain('Staff list');
    expect(titles).not.toContain('Billing');
  });

  it.each(['agent', 'billing_admin'])('shows %s the owner-only notice instead of the hub', async (role) => {
    const { page } = await openHub(role);
    const hub = page.locator('[data-screen="settings-hub"]');
    await hub.getByText('Ask your owner').waitFor();
    expect(await hub.innerText()).toContain(
      'This part of Ruvo is only available to the workspace owner. Ask them if you need access.',
    );
    expect(await hub.getByText('More settings').count()).toBe(0);
  });

  it('offers to try again when the record cannot be read, and signs out from the hub', async () => {
    harness.api.on('GET', '/v1/dashboard/settings', { status: 503, json: { detail: 'down' } });
    harness.api.on('GET', '/v1/dashboard/snapshot', { json: { mode: 'test', generated_at: new Date().toISOString() } });
    const { page } = await openDashboard(harness, '/dashboard/settings/', { shell: true });
    const hub = page.locator('[data-screen="settings-hub"]');
    await hub.getByText("Couldn't load your settings").waitFor();
    expect(await hub.innerText()).toContain('Check your internet and try again.');

    serveSettings(harness, record);
    await hub.getByRole('button', { name: 'Try again' }).click();
    await hub.getByText('STARTER plan').waitFor();

    harness.api.on('POST', '/v1/dashboard/auth/logout', { status: 204 });
    await hub.getByRole('button', { name: 'Sign out' }).click();
    await page.waitForURL((url) => url.pathname.startsWith('/login'));
    expect(new URL(page.url()).search).toBe('');
    expect(harness.api.requests.some((request) => request.path === '/v1/dashboard/auth/logout')).toBe(true);
  });
});
