import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { bodiesOf, countOf, openSettingsScreen, toastTitled, VALIDATION_422 } from './settings-screens';

const harness = useHarness();
const SETTINGS = '/v1/dashboard/settings';

describe('the call handling screen', () => {
  it('saves all fifteen keys with the defaults and traps applied, then reloads the record', async () => {
    harness.api.on('PATCH', SETTINGS, { json: {} });
    const { page } = await openSettingsScreen(harness, 'calls', {
      settings: { transfer_keywords: [], owner_alert_phone: '+13035550100', booking_deposit_cents: 2500 },
    });
    expect(await page.getByLabel('Trigger phrases').inputValue()).toBe(
      'talk to a person, talk to a human, talk to someone, speak to the owner, speak to the manager',
    );
    expect(await page.getByText('On-call line: +13035550100.', { exact: false }).count()).toBe(1);
    expect(await page.getByLabel('Deposit amount').isDisabled()).toBe(true);
    expect(await page.getByText('Type it the way you say it', { exact: false }).textContent()).toBe(
      'Type it the way you say it, like (555) 123-4567. US numbers do not need a +1. If blank, Ruvo uses your on-call number.',
    );

    await page.getByLabel('Answering mode').selectOption('after_hours');
    await page.getByText('Staff take the line during open hours. Ruvo answers when you are closed.').waitFor();
    await page.getByLabel('Keep recordings (days)').fill('');
    await page.getByRole('switch', { name: 'Ask for a card deposit when Ruvo books' }).click();
    await page.getByText('Connect your own Stripe key under Customer payments first.', { exact: false }).waitFor();
    await page.getByLabel('Deposit amount').fill('');
    await page.getByLabel('Deposit amount').pressSequentially('75x00');
    expect(await page.getByLabel('Deposit amount').inputValue()).toBe('7500');
    await page.getByRole('switch', { name: 'Extra confirm/reschedule reminder for high-risk bookings' }).click();
    await page.getByLabel('Risk threshold (0–100)').fill('0');
    await page.getByLabel('Trigger phrases').fill(' owner , , boss ,');
    await page.getByLabel('Transfer number').fill('   ');

    const reads = countOf(harness, 'GET', SETTINGS);
    await page.getByRole('button', { name: 'Save call settings' }).click();
    expect(await toastTitled(page, 'Call settings saved')).toEqual({
      kind: 'success',
      title: 'Call settings saved',
      description: 'Ruvo will use these on the next inbound call.',
    });
    expect(bodiesOf(harness, 'PATCH', SETTINGS)).toEqual([
      {
        call_answering_mode: 'after_hours',
        call_recording_enabled: true,
        call_recording_disclosure: true,
        call_recording_retention_days: 90,
        booking_deposit_enabled: true,
        booking_deposit_cents: 7500,
        no_show_prevention_enabled: true,
        no_show_risk_threshold: 60,
        appointment_waitlist_enabled: false,
        emergency_warm_transfer: true,
        transfer_on_request_enabled: true,
        transfer_number: null,
        transfer_business_hours_only: false,
        transfer_keywords: ['owner', 'boss'],
        voice_call_memory_enabled: false,
      },
    ]);
    await expect.poll(() => countOf(harness, 'GET', SETTINGS)).toBeGreaterThan(reads);
  });

  it('keeps what was typed after a refused save and shows the service message', async () => {
    harness.api.on('PATCH', SETTINGS, VALIDATION_422);
    const { page } = await openSettingsScreen(harness, 'calls', { settings: { call_recording_retention_days: 30 } });
    await page.getByLabel('Keep recordings (days)').fill('3');
    await page.getByRole('switch', { name: 'Remember returning callers on live calls' }).click();
    await page.getByRole('button', { name: 'Save call settings' }).click();
    const toast = await toastTitled(page, "Couldn't save call settings");
    expect(toast.kind).toBe('error');
    expect(toast.description).toContain('must be at least 7');
    expect(await page.getByLabel('Keep recordings (days)').inputValue()).toBe('3');
    expect(
      await page.getByRole('switch', { name: 'Remember returning callers on live calls' }).getAttribute('aria-checked'),
    ).toBe('true');
    expect(bodiesOf(harness, 'PATCH', SETTINGS)[0]).toMatchObject({
      call_recording_retention_days: 3,
      voice_call_memory_enabled: true,
    });
  });
});
