import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { owner } from './signed-in';
import { bodiesOf, countOf, openSettingsScreen, toastTitled } from './settings-screens';

const harness = useHarness();
const TEXTING = '/v1/dashboard/texting';
const SETTINGS = '/v1/dashboard/settings';

function serveTexting(settings: Record<string, unknown>, extra: Record<string, unknown> = {}) {
  harness.api.on('GET', TEXTING, {
    json: {
      settings,
      mode: 'active',
      prospecting_notice: 'Ruvo does not cold-text.',
      consent: { opted_in: 4, opted_out: 1 },
      opt_outs: [{ phone_e164: '+13035550100', source: 'sms_stop', source_at: new Date().toISOString() }],
      audit: [],
      ...extra,
    },
  });
}

const RECORD = { business_name: 'Workspace', services: ['  ', { name: ' Drain cleaning ' }] };

describe('the texting settings screen', () => {
  it('edits templates with chips, previews them and saves every key with the cap held to its range', async () => {
    serveTexting({ sms_template_reminder: 'See you {{when}}, (name)', sms_daily_cap: 0 });
    harness.api.on('PATCH', SETTINGS, { json: {} });
    // Every name the shell could show is a placeholder: the sample is "your business".
    const { page } = await openSettingsScreen(harness, 'texting', {
      settings: RECORD,
      client: { id: 'c1', name: 'Ruvo' },
      user: { ...owner, business_name: ' workspace ' },
    });
    await page
      .getByText('Ruvo is in answering. In watch-first, texts are logged as drafts and never sent.', { exact: false })
      .waitFor();
    expect(await page.getByRole('link', { name: 'Open conversations' }).getAttribute('href')).toMatch(
      /^\/dashboard\/conversations\/?$/,
    );
    expect(await page.getByText('4 opted in · 1 opted out').count()).toBe(1);

    const reminder = page.getByLabel('Appointment reminder', { exact: true });
    expect(await reminder.inputValue()).toBe('See you {[Appointment time]}, [Customer name]');
    expect(await page.locator('[data-preview="Appointment reminder"]').textContent()).toBe(
      'See you Thu at 2:00 PM, Jordan',
    );

    const missed = page.getByLabel('Missed-call text-back', { exact: true }).and(page.locator('textarea'));
    expect(await page.locator('[data-preview="Missed-call text-back"]').count()).toBe(0);
    await missed.fill('Hi (name), (business) here about {service}');
    expect(await missed.inputValue()).toBe('Hi [Customer name], [Business name] here about [Service]');
    expect(await page.locator('[data-preview="Missed-call text-back"]').textContent()).toBe(
      'Hi Jordan, your business here about Drain cleaning',
    );
    await page
      .getByRole('group', { name: 'Insert into Review request' })
      .getByRole('button', { name: 'Review link' })
      .click();
    expect(await page.getByLabel('Review request', { exact: true }).inputValue()).toBe('[Review link]');

    await page.getByLabel('Daily cap').fill('5000');
    await page.getByRole('switch', { name: 'Appointment reminders' }).click();
    await page.getByLabel('Quiet start hour').selectOption('12');
    await page.getByLabel('Quiet start AM or PM').selectOption('PM');
    const reads = countOf(harness, 'GET', TEXTING);
    await page.getByRole('button', { name: 'Save texting settings' }).click();
    expect(await toastTitled(page, 'Texting settings saved')).toMatchObject({ kind: 'success' });
    expect(bodiesOf(harness, 'PATCH', SETTINGS)).toEqual([
      {
        sms_missed_call_enabled: false,
        sms_lead_qualification_enabled: false,
        sms_appointment_reminders_enabled: true,
        sms_post_job_followup_enabled: false,
        sms_reactivation_enabled: false,
        sms_prospecting_enabled: false,
        sms_quiet_start: '12:00',
        sms_quiet_end: '08:00',
        sms_daily_cap: 2000,
        sms_template_missed_call: 'Hi {name}, {business} here about {service}',
        sms_template_reminder: 'See you {{when}}, (name)',
        sms_template_thank_you: '',
        sms_template_review: '{url}',
      },
    ]);
    await expect.poll(() => countOf(harness, 'GET', TEXTING)).toBeGreaterThan(reads);
  });

  it('keeps the typed values after a refused save and shows the message', async () => {
    serveTexting({});
    harness.api.on('PATCH', SETTINGS, { status: 422, json: { detail: 'Quiet hours must differ' } });
    const { page } = await openSettingsScreen(harness, 'texting', { settings: RECORD });
    await page.getByLabel('Daily cap').fill('150');
    await page.getByRole('button', { name: 'Save texting settings' }).click();
    expect(await toastTitled(page, 'Save failed')).toMatchObject({
      kind: 'error',
      description: 'Quiet hours must differ',
    });
    expect(await page.getByLabel('Daily cap').inputValue()).toBe('150');
  });

  it('disables the preview while the toggle is off though saved on, then previews and approves the batch', async () => {
    serveTexting({ sms_reactivation_enabled: true });
    harness.api.on('POST', `${TEXTING}/reactivation/preview`, {
      json: {
        batch_id: 'b1',
        count: 1,
        previews: [
          {
            customer_id: 'c1',
            customer_name: 'Dana',
            phone_e164: '+13035550101',
            has_consent: true,
            message: 'Hi Dana!',
          },
        ],
      },
    });
    harness.api.on('POST', `${TEXTING}/reactivation/approve`, { json: { accepted: 1, blocked: 0 } });
    const { page } = await openSettingsScreen(harness, 'texting', { settings: RECORD });
    const preview = page.getByRole('button', { name: 'Preview dormant customers' });
    expect(await preview.isDisabled()).toBe(false);
    await page.getByRole('switch', { name: 'Customer reactivation' }).click();
    expect(await preview.isDisabled()).toBe(true);
    await page.getByRole('switch', { name: 'Customer reactivation' }).click();
    await preview.click();
    expect(await toastTitled(page, 'Preview ready')).toMatchObject({
      description: '1 consented or dormant contacts listed. Nothing sent.',
    });
    expect(bodiesOf(harness, 'POST', `${TEXTING}/reactivation/preview`)).toEqual([{}]);
    await page.getByText('Dana · +13035550101 · consented').waitFor();
    await page.getByRole('button', { name: 'Approve 1 messages' }).click();
    expect(await toastTitled(page, 'Batch approved')).toMatchObject({
      description: '1 queued. In watch-first mode nothing is sent to customers. 0 blocked.',
    });
    expect(bodiesOf(harness, 'POST', `${TEXTING}/reactivation/approve`)).toEqual([{ batch_id: 'b1' }]);
    await expect.poll(() => page.getByRole('button', { name: 'Approve 1 messages' }).count()).toBe(0);
  });
});
