import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { bodiesOf, countOf, openSettingsScreen, toastTitled } from './settings-screens';
import { openDashboard, owner, serveSettings } from './signed-in';

const harness = useHarness();
const OVERVIEW = '/v1/dashboard/channels';
const BYO = '/v1/dashboard/byo-number';
const PORT_IN = '/v1/dashboard/channels/port-in';
const MANAGED = { phone_number_management_enabled: true };

function serveChannels(initial: Record<string, unknown>) {
  let current = initial;
  harness.api.on('GET', OVERVIEW, () => ({ json: current }));
  harness.api.on('GET', BYO, { json: { business_number: null, verified: false, pending: false, ruvo_number: null } });
  harness.api.on('GET', PORT_IN, {
    json: { requests: [{ id: 'p1', phone_number: '+13035550199', status: 'submitted', carrier: 'Verizon' }] },
  });
  return (next: Record<string, unknown>) => {
    current = next;
  };
}

const NUMBERS = {
  phone_numbers: [
    { phone_number: '+13035550100', status: 'active', purpose: 'owner_business', a2p_status: 'approved' },
    { phone_number: '+13035550111', status: 'active', purpose: 'ruvo', a2p_status: 'campaign_pending_review' },
    { phone_number: '+13035550122', status: 'grace', purpose: 'ruvo', a2p_status: 'approved', grace_until: null },
  ],
  email_identities: [],
  self_service_phone: true,
  self_service_email: false,
};

describe('the messaging channels screen', () => {
  it('shows the current number, searches without a query and swaps after the confirmation', async () => {
    serveChannels(NUMBERS);
    harness.api.on('GET', `${OVERVIEW}/phone/search`, {
      json: {
        numbers: [
          { phone_number: '+17205550133', locality: 'Denver' },
          { phone_number: '+17205550144', locality: 'Aurora' },
        ],
      },
    });
    harness.api.on('POST', `${OVERVIEW}/phone/swap`, { json: { warning: 'Update your call forwarding today.' } });
    const { page } = await openSettingsScreen(harness, 'channels', { settings: MANAGED });
    expect(await page.title()).toBe('Messaging channels · Ruvo');
    expect(await page.getByText('(303) 555-0111', { exact: true }).count()).toBe(1);
    expect(await page.getByText('Texting approval: campaign pending review').count()).toBe(1);
    expect(await page.getByText('Current Ruvo number: (303) 555-0111').count()).toBe(1);
    expect(
      await page.getByText('Old number (303) 555-0122 stays reachable until 7 days from the switch.').count(),
    ).toBe(1);
    expect(await page.getByText('(303) 555-0199 · submitted · Verizon').count()).toBe(1);

    await page.getByRole('button', { name: 'Show available numbers' }).click();
    await page.getByRole('radio', { name: /\(720\) 555-0133/ }).waitFor();
    const search = harness.api.requests.find((request) => request.path === `${OVERVIEW}/phone/search`)!;
    expect([...search.query.keys()]).toEqual([]);
    expect(await page.getByRole('radio', { name: /\(720\) 555-0133/ }).isChecked()).toBe(true);
    await page.getByRole('radio', { name: /\(720\) 555-0144/ }).check();
    await page.getByRole('button', { name: 'Use this number' }).click();
    const dialog = page.getByRole('dialog', { name: 'Change Ruvo number?' });
    await dialog.getByText('Ruvo will answer as (720) 555-0144.', { exact: false }).waitFor();
    const reads = [countOf(harness, 'GET', OVERVIEW), countOf(harness, 'GET', BYO)];
    await dialog.getByRole('button', { name: 'Confirm change' }).click();
    expect(await toastTitled(page, 'Ruvo number changed')).toMatchObject({
      kind: 'success',
      description: 'Update your call forwarding today.',
    });
    expect(bodiesOf(harness, 'POST', `${OVERVIEW}/phone/swap`)).toEqual([
      { phone_number: '+17205550144', confirm: true },
    ]);
    await expect.poll(() => dialog.count()).toBe(0);
    await expect.poll(() => countOf(harness, 'GET', OVERVIEW)).toBeGreaterThan(reads[0]!);
    await expect.poll(() => countOf(harness, 'GET', BYO)).toBeGreaterThan(reads[1]!);
    expect(await page.getByRole('radio').count()).toBe(0);
  });

  it('shows a manager neither the change nor the port-in section, and never reads the port-in list', async () => {
    serveChannels(NUMBERS);
    const { page } = await openSettingsScreen(harness, 'channels', {
      settings: MANAGED,
      user: { ...owner, role: 'manager' },
    });
    await page.getByRole('region', { name: 'Use my business number' }).waitFor();
    expect(await page.locator('[data-section="change-number"]').count()).toBe(0);
    expect(await page.locator('[data-section="port-in"]').count()).toBe(0);
    expect(countOf(harness, 'GET', PORT_IN)).toBe(0);
  });

  it('sends the port-in form as multipart data and reloads the list', async () => {
    serveChannels(NUMBERS);
    harness.api.on('POST', PORT_IN, { json: { message: 'Our team will call you within two business days.' } });
    const { page } = await openSettingsScreen(harness, 'channels', { settings: MANAGED });
    const form = page.locator('[data-section="port-in"]');
    for (const [label, value] of [
      ['Carrier', 'Verizon'],
      ['Account number', '123'],
      ['Account PIN', '9876'],
      ['Number to port', '(303) 555-0100'],
      ['Billing name', 'Bob'],
      ['Billing address', '1 Main St'],
    ]) {
      await form.getByLabel(label!, { exact: true }).fill(value!);
    }
    await form.getByLabel('Latest phone bill (PDF)').setInputFiles({
      name: 'bill.pdf',
      mimeType: 'application/pdf',
      buffer: Buffer.from('%PDF-1.4'),
    });
    const lists = countOf(harness, 'GET', PORT_IN);
    await form.getByRole('button', { name: 'Submit port-in request' }).click();
    expect(await toastTitled(page, 'Port-in submitted')).toMatchObject({
      kind: 'info',
      description: 'Our team will call you within two business days.',
    });
    const sent = harness.api.requests.find((request) => request.method === 'POST' && request.path === PORT_IN)!;
    expect(sent.headers['content-type']).toMatch(/^multipart\/form-data; boundary=/);
    for (const name of ['carrier', 'account_number', 'pin', 'phone_number', 'billing_name', 'billing_address']) {
      expect(sent.body).toContain(`name="${name}"`);
    }
    expect(sent.body).toContain('filename="bill.pdf"');
    await expect.poll(() => countOf(harness, 'GET', PORT_IN)).toBeGreaterThan(lists);
    expect(await form.getByLabel('Carrier', { exact: true }).inputValue()).toBe('');
  });

  it('enables "Add domain" from three characters, and keeps the typed domain after a refused add', async () => {
    serveChannels({ ...NUMBERS, self_service_email: true });
    harness.api.on('POST', `${OVERVIEW}/email`, { status: 422, json: { detail: 'That domain is already in use' } });
    const { page } = await openSettingsScreen(harness, 'channels');
    const add = page.getByRole('button', { name: 'Add domain' });
    await page.getByLabel('Your domain').fill('ab');
    expect(await add.isDisabled()).toBe(true);
    await page.getByLabel('Your domain').fill('abc');
    expect(await add.isDisabled()).toBe(false);
    await page.getByLabel('Your domain').fill(' acme.test ');
    await add.click();
    expect(await toastTitled(page, "Couldn't add that domain")).toMatchObject({
      kind: 'error',
      description: 'That domain is already in use',
    });
    expect(bodiesOf(harness, 'POST', `${OVERVIEW}/email`)).toEqual([{ domain: 'acme.test' }]);
    expect(await page.getByLabel('Your domain').inputValue()).toBe(' acme.test ');
  });

  it('answers a verification still under way with "Still pending" and the reloaded pill "Verifying"', async () => {
    const identity = {
      domain: 'acme.test',
      from_address: 'hello@acme.test',
      verification_status: 'pending',
      dns_records: { records: [{ record: 'CNAME', name: 'em.acme.test', value: 'u1.mail.test', status: 'pending' }] },
    };
    const update = serveChannels({ ...NUMBERS, email_identities: [identity] });
    harness.api.on('POST', `${OVERVIEW}/email/verify`, () => {
      update({ ...NUMBERS, email_identities: [{ ...identity, verification_status: 'verifying' }] });
      return { json: { verification_status: 'verifying', from_address: 'hello@acme.test' } };
    });
    const { page } = await openSettingsScreen(harness, 'channels');
    expect(await page.getByText('Pending', { exact: true }).count()).toBe(1);
    expect(await page.getByText('CNAME', { exact: true }).count()).toBe(1);
    await page.getByRole('button', { name: 'Check verification' }).click();
    expect(await toastTitled(page, 'Still pending')).toMatchObject({ kind: 'info' });
    expect(bodiesOf(harness, 'POST', `${OVERVIEW}/email/verify`)).toEqual([{ domain: 'acme.test' }]);
    await page.getByText('Verifying', { exact: true }).waitFor();
  });

  it.each([
    [
      404,
      "We couldn't load phone and email setup. Try again, or come back when this workspace is connected to the live service.",
    ],
    [503, 'Check your internet and try again.'],
  ])('after a failed read with status %i says %j and offers "Try again"', async (status, description) => {
    let fail = true;
    harness.api.on('GET', OVERVIEW, () => (fail ? { status, json: { detail: 'no' } } : { json: NUMBERS }));
    harness.api.on('GET', BYO, { json: { business_number: null, verified: false } });
    serveSettings(harness);
    const { page } = await openDashboard(harness, '/dashboard/settings/channels/', { shell: true });
    await page.getByRole('heading', { name: "Couldn't load messaging channels" }).waitFor();
    expect(await page.getByText(description).count()).toBe(1);
    fail = false;
    await page.getByRole('button', { name: 'Try again' }).click();
    await page.locator('[data-screen="settings-channels"]').waitFor();
  });

  it('connects a number with the typed area code and releases a number in its grace period', async () => {
    const update = serveChannels({ ...NUMBERS, phone_numbers: [NUMBERS.phone_numbers[2]] });
    harness.api.on('POST', `${OVERVIEW}/phone`, () => {
      update(NUMBERS);
      return { json: { phone_number: '+17205550155' } };
    });
    harness.api.on('POST', `${OVERVIEW}/phone/release`, { json: { ok: true } });
    const { page } = await openSettingsScreen(harness, 'channels', { settings: MANAGED });
    expect(await page.getByText('Connect a Ruvo number first, then you can change it here.').count()).toBe(1);
    await page.getByLabel('Area code (optional)').fill('72a05');
    expect(await page.getByLabel('Area code (optional)').inputValue()).toBe('720');
    await page.getByRole('button', { name: 'Connect a number' }).click();
    expect(await toastTitled(page, 'Number connected')).toMatchObject({
      description: '(720) 555-0155 is ready for SMS and voice.',
    });
    expect(bodiesOf(harness, 'POST', `${OVERVIEW}/phone`)).toEqual([{ country: 'US', area_code: '720' }]);
    await page.getByText('Current Ruvo number: (303) 555-0111').waitFor();

    await page.getByRole('button', { name: 'Release now' }).click();
    expect(await toastTitled(page, 'Old number released')).toMatchObject({
      description: '(303) 555-0122 is no longer on this workspace.',
    });
    expect(bodiesOf(harness, 'POST', `${OVERVIEW}/phone/release`)).toEqual([{ phone_number: '+13035550122' }]);
  });
});
