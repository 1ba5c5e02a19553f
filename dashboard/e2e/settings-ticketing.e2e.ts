import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { bodiesOf, countOf, openSettingsScreen, toastTitled } from './settings-screens';
import { openDashboard } from './signed-in';

const harness = useHarness();
const CONNECTION = '/v1/dashboard/ticketing/connection';
const SETTINGS = '/v1/dashboard/settings';

function serveConnection(reply: Record<string, unknown> = {}) {
  harness.api.on('GET', CONNECTION, {
    json: { connected: false, display_name: '', masked_fields: {}, note: '', ...reply },
  });
}

async function openTicketing(
  settings: Record<string, unknown> = {},
  options: { reducedMotion?: boolean; clock?: Date } = {},
) {
  return openSettingsScreen(harness, 'ticketing', { settings, reducedMotion: true, ...options });
}

const chip = (page: Page, id: string) => page.locator(`[data-provider="${id}"]`);
const pressedChips = (page: Page) => page.locator('[data-provider][aria-pressed="true"]').count();

describe('the queue switches', () => {
  it('fills from the record and saves the three switches', async () => {
    serveConnection();
    harness.api.on('PATCH', SETTINGS, { json: {} });
    const { page } = await openTicketing({ ticketing_enabled: false, ticketing_assignment_rule: 'on_call' });
    expect(await page.title()).toBe('Tickets · Ruvo');
    const notify = page.getByRole('switch', { name: 'After I approve, text the caller the ticket number' });
    expect(await notify.getAttribute('aria-checked')).toBe('true');
    expect(await page.getByLabel('Who gets a new ticket').inputValue()).toBe('on_call');
    await page.getByRole('switch', { name: 'Log tickets from calls and texts' }).click();
    const reads = countOf(harness, 'GET', SETTINGS);
    await page.getByRole('button', { name: 'Save', exact: true }).first().click();
    await toastTitled(page, 'Ticket settings saved');
    expect(bodiesOf(harness, 'PATCH', SETTINGS)).toEqual([
      { ticketing_enabled: true, ticketing_notify_caller: true, ticketing_assignment_rule: 'on_call' },
    ]);
    await expect.poll(() => countOf(harness, 'GET', SETTINGS)).toBeGreaterThan(reads);
    const links = page.getByRole('link', { name: 'Open the ticket queue' });
    expect(await links.count()).toBe(2);
    expect(await links.first().getAttribute('href')).toMatch(/^\/dashboard\/tickets\/?$/);
  });

  it('says why the switches were not saved', async () => {
    serveConnection();
    harness.api.on('PATCH', SETTINGS, { status: 500, body: 'oops' });
    const { page } = await openTicketing();
    await page.getByRole('button', { name: 'Save', exact: true }).first().click();
    const toast = await toastTitled(page, 'Save failed');
    expect(toast.description).not.toBe('');
  });
});

describe('the helpdesk connection', () => {
  it('shows no chip chosen and the connection note for a stored provider it does not know', async () => {
    serveConnection({ note: 'Tickets stay in Ruvo until you connect a system.' });
    const { page } = await openTicketing({ ticketing_sync_provider: 'freshdesk' });
    await page.getByText('Tickets stay in Ruvo until you connect a system.').waitFor();
    expect(await pressedChips(page)).toBe(0);
  });

  it('falls back to its own note when the connection gives none', async () => {
    serveConnection();
    const { page } = await openTicketing();
    await page.getByText('Pick a system only if you already use one. Most shops never need this.').waitFor();
  });

  it('sends a masked secret back unchanged and the whole field map, then reads both again', async () => {
    serveConnection({ connected: true, display_name: 'Acme Zendesk', masked_fields: { api_token: '••••1234' } });
    harness.api.on('PUT', CONNECTION, { json: {} });
    const { page } = await openTicketing({
      ticketing_sync_provider: 'zendesk',
      ticketing_sync_enabled: true,
      ticketing_sync_direction: 'bidirectional',
    });
    await page.getByText('Connected to Acme Zendesk.').waitFor();
    expect(await chip(page, 'zendesk').getAttribute('aria-pressed')).toBe('true');
    const token = page.locator('input[name="api_token"]');
    await expect.poll(() => token.inputValue()).toBe('••••1234');
    expect(await token.getAttribute('type')).toBe('password');
    await page.locator('input[name="subdomain"]').fill('acme');
    // Switching provider keeps earlier entries: the map is one across providers.
    await chip(page, 'jira').click();
    await page.locator('input[name="project_key"]').fill('IT');
    await chip(page, 'zendesk').click();
    expect(await page.locator('input[name="subdomain"]').inputValue()).toBe('acme');
    const reads = countOf(harness, 'GET', CONNECTION);
    await page.getByRole('button', { name: 'Save', exact: true }).last().click();
    await toastTitled(page, 'Ticketing connection saved');
    expect(bodiesOf(harness, 'PUT', CONNECTION)).toEqual([
      {
        provider: 'zendesk',
        enabled: true,
        direction: 'bidirectional',
        email_to: '',
        fields: { email_to: '', api_token: '••••1234', subdomain: 'acme', project_key: 'IT' },
      },
    ]);
    await expect.poll(() => countOf(harness, 'GET', CONNECTION)).toBeGreaterThan(reads);
  });

  it('keeps an e-mail-to address typed before the record arrived', async () => {
    let release: () => void = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    serveConnection();
    harness.api.on('GET', SETTINGS, async () => {
      await held;
      return {
        json: {
          client: { id: 'c1', name: 'Acme' },
          settings: { ticketing_sync_provider: 'email', ticketing_sync_email_to: 'stored@helpdesk.example' },
        },
      };
    });
    const { page } = await openDashboard(harness, '/dashboard/settings/ticketing/', {
      shell: true,
      reducedMotion: true,
    });
    await page.getByText('Loading…').waitFor();
    await chip(page, 'email').click();
    await page.locator('input[name="email_to"]').fill('typed@helpdesk.example');
    release();
    await page.getByRole('switch', { name: 'Log tickets from calls and texts' }).waitFor();
    expect(await page.locator('input[name="email_to"]').inputValue()).toBe('typed@helpdesk.example');
  });

  it.each([
    [{ ok: false }, '[data-test-error]', "Couldn't connect. Check the details."],
    [{ ok: false, error: 'Token refused' }, '[data-test-error]', 'Token refused'],
    [{ ok: true, message: '' }, '[data-test-success]', 'Connected.'],
  ])('tests after saving: %j reads %j', async (reply, line, text) => {
    serveConnection();
    harness.api.on('PUT', CONNECTION, { json: {} });
    harness.api.on('POST', `${CONNECTION}/test`, { json: reply });
    const { page } = await openTicketing({ ticketing_sync_provider: 'servicenow' });
    await page.getByRole('button', { name: 'Test connection' }).click();
    expect(await page.locator(line).textContent()).toBe(text);
    expect(countOf(harness, 'PUT', CONNECTION)).toBe(1);
    // Choosing a chip clears the result.
    await chip(page, 'jira').click();
    expect(await page.locator(line).count()).toBe(0);
  });

  it('shows a failed test call as the error line', async () => {
    serveConnection();
    harness.api.on('PUT', CONNECTION, { status: 404, json: { detail: 'Offline mode cannot reach a live helpdesk.' } });
    const { page } = await openTicketing({ ticketing_sync_provider: 'webhook' });
    await page.getByRole('button', { name: 'Test connection' }).click();
    await page.locator('[data-test-error]', { hasText: 'Offline mode cannot reach a live helpdesk.' }).waitFor();
    expect(countOf(harness, 'POST', `${CONNECTION}/test`)).toBe(0);
  });

  it('e-mails the steps to the IT person and previews the letter', async () => {
    serveConnection();
    harness.api.on('POST', `${CONNECTION}/share-steps`, { json: { ok: true } });
    const { page } = await openTicketing({ ticketing_sync_provider: 'jira' });
    const send = page.getByRole('button', { name: 'Email the steps' });
    expect(await send.isDisabled()).toBe(true);
    await page.getByLabel("IT person's email").fill('it@acme.example');
    await send.click();
    expect((await toastTitled(page, 'Steps sent')).description).toBe('We emailed it@acme.example.');
    expect(bodiesOf(harness, 'POST', `${CONNECTION}/share-steps`)).toEqual([
      { provider: 'jira', it_email: 'it@acme.example' },
    ]);
    await page.getByRole('button', { name: 'Preview the email' }).click();
    const letter = await page.locator('[data-letter]').textContent();
    expect(letter).toMatch(/^Please connect Jira Service Management to Ruvo for your shop\.\n\n/);
    expect(letter).toContain('\n4. Tap Test connection. A sample check should succeed before you turn sync on.\n');
  });

  it('says when the steps could not be sent', async () => {
    serveConnection();
    harness.api.on('POST', `${CONNECTION}/share-steps`, { status: 503, body: '' });
    const { page } = await openTicketing({ ticketing_sync_provider: 'email' });
    await page.getByLabel("IT person's email").fill('it@acme.example');
    await page.getByRole('button', { name: 'Email the steps' }).click();
    await toastTitled(page, 'Not sent');
  });
});

describe('the walkthrough', () => {
  const START = new Date('2026-03-10T15:00:00Z');
  const stepLine = (page: Page) => page.locator('[data-walkthrough-step]').textContent();

  it('advances every 4.5 s, wraps round, pauses, and starts again at step 1 for another provider', async () => {
    serveConnection();
    const { page } = await openTicketing({}, { reducedMotion: false, clock: START });
    // Chosen once the clock stands still, so the player starts at a known moment.
    await page.getByText('Pick a system only if you already use one. Most shops never need this.').waitFor();
    await chip(page, 'zendesk').click();
    await page.getByText('Zendesk walkthrough').waitFor();
    expect(await stepLine(page)).toBe('Step 1 of 4');
    await page.clock.runFor(4_499);
    expect(await stepLine(page)).toBe('Step 1 of 4');
    await page.clock.runFor(1);
    await expect.poll(() => stepLine(page)).toBe('Step 2 of 4');
    await page.clock.runFor(3 * 4_500);
    await expect.poll(() => stepLine(page)).toBe('Step 1 of 4');
    await page.getByRole('button', { name: 'Pause' }).click();
    await page.clock.runFor(9_000);
    expect(await stepLine(page)).toBe('Step 1 of 4');
    await page.getByRole('button', { name: 'Play' }).click();
    await page.clock.runFor(4_500);
    await expect.poll(() => stepLine(page)).toBe('Step 2 of 4');
    await chip(page, 'jira').click();
    await page.getByText('Jira Service Management walkthrough').waitFor();
    expect(await stepLine(page)).toBe('Step 1 of 4');
    expect(await page.getByRole('button', { name: 'Pause' }).count()).toBe(1);
  });

  it('is a plain list that never advances with reduced motion', async () => {
    serveConnection();
    const { page } = await openTicketing({ ticketing_sync_provider: 'autotask' }, { clock: START });
    await page.locator('[data-walkthrough="list"]').waitFor();
    expect(await page.locator('[data-walkthrough="player"]').count()).toBe(0);
    expect(await page.locator('[data-walkthrough="list"] li').count()).toBe(4);
    expect(await page.getByRole('link', { name: 'Open their help article' }).getAttribute('target')).toBe('_blank');
  });
});
