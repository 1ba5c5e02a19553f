import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { bodiesOf, countOf, openSettingsScreen, toastTitled } from './settings-screens';

const harness = useHarness();
const SETTINGS = '/v1/dashboard/settings';
const ALERTS = '/v1/dashboard/owner-notifications/settings';

function serveAlerts(initial: Record<string, unknown>) {
  let current = initial;
  harness.api.on('GET', ALERTS, () => ({ json: { settings: current } }));
  return (next: Record<string, unknown>) => {
    current = next;
  };
}

const switchState = (page: import('playwright-core').Page, name: string) =>
  page.getByRole('switch', { name, exact: true }).getAttribute('aria-checked');

describe('the alert settings screen', () => {
  it('saves the workspace block without a blank address or never-stored switches', async () => {
    serveAlerts({});
    harness.api.on('PATCH', SETTINGS, { json: {} });
    const { page } = await openSettingsScreen(harness, 'notifications', {
      settings: { sms_alerts_enabled: true, notification_email: '' },
    });
    expect(await switchState(page, 'Email alerts')).toBe('false');
    expect(await switchState(page, 'SMS alerts')).toBe('true');
    await page.getByLabel('Escalate to you after').fill('2');
    await page.getByRole('button', { name: 'Save notification preferences' }).click();
    expect(await toastTitled(page, 'Notification preferences saved')).toMatchObject({ kind: 'success' });
    expect(bodiesOf(harness, 'PATCH', SETTINGS)).toEqual([
      {
        sms_alerts_enabled: true,
        send_customer_confirmation_email: true,
        escalate_after_minutes: 2,
        owner_summary_email_enabled: true,
        owner_summary_recipient_emails: '',
        owner_summary_scope: 'every_call',
      },
    ]);
  });

  it('refuses escalation 0 in the browser and sends nothing; a refused save keeps the edits and shows the message', async () => {
    serveAlerts({});
    harness.api.on('PATCH', SETTINGS, { status: 422, json: { detail: 'Alert email is not reachable' } });
    const { page } = await openSettingsScreen(harness, 'notifications');
    const minutes = page.getByLabel('Escalate to you after');
    await minutes.fill('0');
    await page.getByRole('button', { name: 'Save notification preferences' }).click();
    expect(await minutes.evaluate((input: HTMLInputElement) => input.validity.rangeUnderflow)).toBe(true);
    await page.getByRole('switch', { name: 'Email alerts', exact: true }).click();
    await minutes.fill('121');
    await page.getByRole('button', { name: 'Save notification preferences' }).click();
    expect(await minutes.evaluate((input: HTMLInputElement) => input.validity.rangeOverflow)).toBe(true);
    await minutes.fill('30');
    await page.getByRole('button', { name: 'Save notification preferences' }).click();
    expect(await toastTitled(page, 'Save failed')).toMatchObject({
      kind: 'error',
      description: 'Alert email is not reachable',
    });
    expect(bodiesOf(harness, 'PATCH', SETTINGS)).toEqual([
      expect.objectContaining({ escalate_after_minutes: 30, email_alerts_enabled: true }),
    ]);
    expect(await minutes.inputValue()).toBe('30');
    expect(await switchState(page, 'Email alerts')).toBe('true');
  });

  it('normalises the alerts record, keeps unsaved edits through a server update, and caches the saved reply', async () => {
    const update = serveAlerts({ booking: false });
    harness.api.on('PATCH', ALERTS, (request) => ({
      json: { settings: { ...request.json<object>(), ticket: false } },
    }));
    const { page } = await openSettingsScreen(harness, 'notifications', { clock: new Date('2026-03-10T15:00:00Z') });
    await page.locator('[data-block="owner-alerts"]').waitFor();
    expect(await switchState(page, 'New booking')).toBe('false');
    expect(await switchState(page, 'New ticket')).toBe('true');
    expect(await switchState(page, 'Quiet hours')).toBe('false');
    expect(await page.getByLabel('Timezone').inputValue()).toBe('');
    expect(await page.getByLabel('Start hour').inputValue()).toBe('9');

    await page.getByRole('switch', { name: 'Missed call / voicemail' }).click();
    await page.getByLabel('Timezone').fill('   ');
    update({ booking: true, missed_call: true, quiet_hours_enabled: true });
    const reads = countOf(harness, 'GET', ALERTS);
    // A reconnect makes the cache read the record again once its de-duplication window has passed.
    await page.clock.runFor(5_000);
    await page.evaluate(() => window.dispatchEvent(new Event('online')));
    await page.clock.runFor(100);
    await expect.poll(() => countOf(harness, 'GET', ALERTS)).toBeGreaterThan(reads);
    expect(await switchState(page, 'Missed call / voicemail')).toBe('false');
    expect(await switchState(page, 'New booking')).toBe('false');
    expect(await switchState(page, 'Quiet hours')).toBe('false');

    const before = countOf(harness, 'GET', ALERTS);
    await page.getByRole('button', { name: 'Save desktop and phone alerts' }).click();
    expect(await toastTitled(page, 'Desktop and mobile alerts saved')).toMatchObject({ kind: 'success' });
    expect(bodiesOf(harness, 'PATCH', ALERTS)).toEqual([
      {
        booking: false,
        missed_call: false,
        transfer_request: true,
        new_lead: true,
        inbound_message: true,
        payment_problem: true,
        ticket: true,
        quiet_hours_enabled: false,
        quiet_hours_start: null,
        quiet_hours_end: null,
        timezone: null,
      },
    ]);
    await expect.poll(() => switchState(page, 'New ticket')).toBe('false');
    expect(countOf(harness, 'GET', ALERTS)).toBe(before);
  });

  it('ends "unavailable" after fetching the key when no service worker is registered', async () => {
    serveAlerts({});
    harness.api.on('GET', '/v1/dashboard/push/vapid', {
      json: {
        vapid_public_key: 'BEl62iUYgUivxIkv69yViEuiBIa-Ib9-SkvMeAtA3LFgDzkrxZJjSgSnfckjBJuBkr3qBUYIHBQFLXYp5Nksh8U',
      },
    });
    const { page } = await openSettingsScreen(harness, 'notifications', { clock: new Date('2026-03-10T15:00:00Z') });
    const status = page.locator('[data-push-status]');
    expect(await status.textContent()).toBe('not checked');
    await page.getByRole('button', { name: 'Enable browser notifications' }).click();
    expect(await toastTitled(page, "Couldn't enable Web Push")).toEqual({
      kind: 'error',
      title: "Couldn't enable Web Push",
      description: 'Web Push is not configured.',
    });
    expect(await status.textContent()).toBe('unavailable');
    expect(countOf(harness, 'GET', '/v1/dashboard/push/vapid')).toBe(1);
    expect(countOf(harness, 'POST', '/v1/dashboard/push/subscribe')).toBe(0);
  });
});
