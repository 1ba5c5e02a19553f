import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { bodiesOf, countOf, toastTitled } from './settings-screens';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const LIST = '/v1/dashboard/campaigns';
const SEASONAL = '/v1/dashboard/seasonal-campaigns';

function serveCampaigns({
  campaigns = [] as unknown[],
  seasonal = [] as unknown[],
  enabled = true,
}: { campaigns?: unknown[]; seasonal?: unknown[]; enabled?: boolean } = {}) {
  serveSettings(harness, { client: { id: 'c1', name: 'Acme' }, settings: { seasonal_campaigns_enabled: enabled } });
  harness.api.on('GET', LIST, { json: { campaigns } });
  harness.api.on('GET', SEASONAL, { json: { campaigns: seasonal } });
}

async function openCampaigns(route = '/dashboard/campaigns/') {
  const opened = await openDashboard(harness, route, { shell: true, reducedMotion: true });
  await opened.page.locator('[data-screen="campaigns"] h1').waitFor();
  return opened;
}

const composer = (page: Page) => page.locator('[data-composer]');
const stepOf = (page: Page) => composer(page).getAttribute('data-composer');
const draftCard = (page: Page, id: string) => page.locator(`[data-seasonal-draft="${id}"]`);

describe('the campaign composer', () => {
  it('walks the three steps, never sends on Enter, and sends from the review step', async () => {
    serveCampaigns();
    harness.api.on('POST', LIST, { json: { id: 'k1' } });
    harness.api.on('POST', `${LIST}/k1/send`, { json: { ok: true } });
    const { page } = await openCampaigns();
    expect(await page.locator('[data-screen="campaigns"] header').innerText()).toContain(
      'One email at a time. Ruvo only sends to customers who have an email and have not opted out.',
    );
    expect(await page.getByRole('link', { name: 'See customers' }).getAttribute('href')).toMatch(
      /^\/dashboard\/customers\/?$/,
    );
    await page.getByText('No emails sent yet').waitFor();
    await composer(page).getByText('Step 1 of 3').waitFor();
    await page.getByPlaceholder('Spring tune-up').fill('   ');
    await page.getByRole('button', { name: 'Next' }).click();
    expect(await stepOf(page)).toBe('name');
    await page.getByPlaceholder('Spring tune-up').fill(' Spring tune-up ');
    await page.getByPlaceholder('Spring tune-up').press('Enter');
    await expect.poll(() => stepOf(page)).toBe('message');
    await page.getByPlaceholder('Subject').fill('Book your tune-up');
    await page.getByPlaceholder('Message').fill('Line one\nLine two');
    await page.getByPlaceholder('Subject').press('Enter');
    await expect.poll(() => stepOf(page)).toBe('review');
    expect(countOf(harness, 'POST', LIST)).toBe(0);
    expect(await composer(page).locator('[data-review] dd').allInnerTexts()).toEqual([
      'Spring tune-up',
      'Book your tune-up',
      'Line one\nLine two',
    ]);
    await page.getByRole('button', { name: 'Send email' }).click();
    expect(await toastTitled(page, 'Campaign sent')).toMatchObject({
      kind: 'success',
      description: 'Only customers with an email and no opt-out were included.',
    });
    expect(bodiesOf(harness, 'POST', LIST)).toEqual([
      { name: 'Spring tune-up', channel: 'email', subject: 'Book your tune-up', body: 'Line one\nLine two' },
    ]);
    expect(countOf(harness, 'POST', `${LIST}/k1/send`)).toBe(1);
    await expect.poll(() => stepOf(page)).toBe('name');
    expect(await page.getByPlaceholder('Spring tune-up').inputValue()).toBe('');
    await expect.poll(() => countOf(harness, 'GET', LIST)).toBe(2);
  });

  it('opens on the message step with only a body in the address, and keeps the fields after a failure', async () => {
    serveCampaigns();
    harness.api.on('POST', LIST, { status: 400, json: { detail: 'SMTP is not configured.' } });
    const { page } = await openCampaigns('/dashboard/campaigns/?body=%20Hello%20there%20');
    await expect.poll(() => stepOf(page)).toBe('message');
    expect(await page.getByPlaceholder('Message').inputValue()).toBe('Hello there');
    expect(await page.getByPlaceholder('Subject').inputValue()).toBe('');
    await page.getByRole('button', { name: 'Back' }).click();
    expect(await page.getByPlaceholder('Spring tune-up').inputValue()).toBe('');
    await page.getByPlaceholder('Spring tune-up').fill('Hi');
    await page.getByRole('button', { name: 'Next' }).click();
    await page.getByPlaceholder('Subject').fill('S');
    await page.getByRole('button', { name: 'Next' }).click();
    await page.getByRole('button', { name: 'Send email' }).click();
    expect(await toastTitled(page, "Couldn't send the campaign")).toMatchObject({
      description: 'SMTP is not configured.',
    });
    expect(await stepOf(page)).toBe('review');
    expect(await composer(page).locator('[data-review] dd').allInnerTexts()).toEqual(['Hi', 'S', 'Hello there']);
  });
});

describe('the sent list', () => {
  it('leaves seasonal ones out, labels statuses and shows the figures of sent ones', async () => {
    serveCampaigns({
      campaigns: [
        { id: 'a', name: 'Spring', status: 'sent', channel: 'email', sent_count: 1234, bounced_count: 2 },
        { id: 'b', name: 'Held', status: 'needs_carrier_review', channel: 'email' },
        { id: 'c', name: 'Fall', kind: 'seasonal', status: 'sent' },
      ],
    });
    const { page } = await openCampaigns();
    await page.locator('[data-campaign="a"]').waitFor();
    expect(await page.locator('[data-campaign]').count()).toBe(2);
    expect(await page.locator('[data-campaign="b"] [data-status]').textContent()).toBe('needs carrier review');
    expect(await page.locator('[data-campaign="b"] [data-figure]').count()).toBe(0);
    expect(await page.locator('[data-campaign="a"] [data-figure] dd [aria-hidden="true"]').allTextContents()).toEqual([
      '1,234',
      '2',
      '0',
      '0',
    ]);
  });
});

describe('seasonal drafts', () => {
  it('are turned on from the empty state and read the settings again', async () => {
    let enabled = false;
    serveCampaigns();
    harness.api.on('GET', '/v1/dashboard/settings', () => ({
      json: { client: { id: 'c1' }, settings: { seasonal_campaigns_enabled: enabled } },
    }));
    harness.api.on('PATCH', '/v1/dashboard/settings', () => {
      enabled = true;
      return { json: {} };
    });
    const { page } = await openCampaigns();
    await page.getByText('Seasonal drafts are off').waitFor();
    await page.getByRole('button', { name: 'Turn on seasonal drafts' }).click();
    await toastTitled(page, 'Seasonal drafts are on');
    expect(bodiesOf(harness, 'PATCH', '/v1/dashboard/settings')).toEqual([{ seasonal_campaigns_enabled: true }]);
    await page.getByText('No seasonal drafts right now').waitFor();
  });

  it('drafts moments, saves only an edited draft, approves one and sends an approved one', async () => {
    serveCampaigns({
      seasonal: [
        {
          id: 's1',
          name: 'Fall furnace',
          kind: 'seasonal',
          status: 'draft',
          subject: 'Furnace check',
          body: null,
          sms_draft: 'x',
        },
        { id: 's2', name: 'Winter pipes', kind: 'seasonal', status: 'approved', subject: 'Pipes', body: 'Wrap them' },
        { id: 's3', name: 'Summer AC', kind: 'seasonal', status: 'sent', sent_count: 40 },
      ],
    });
    harness.api.on('POST', `${SEASONAL}/draft`, { json: {} });
    harness.api.on('PATCH', `${SEASONAL}/s1`, { json: {} });
    harness.api.on('POST', `${SEASONAL}/s1/approve`, { json: {} });
    harness.api.on('POST', `${SEASONAL}/s2/send`, { json: {} });
    const { page } = await openCampaigns();
    await draftCard(page, 's1').waitFor();
    expect(await draftCard(page, 's2').locator('[data-status]').textContent()).toBe('Approved — not sent');
    expect(await draftCard(page, 's2').getByRole('button', { name: 'Send email' }).count()).toBe(1);
    expect(await draftCard(page, 's3').getByRole('button').count()).toBe(0);
    expect(await draftCard(page, 's3').locator('[data-figure]').count()).toBe(4);
    await draftCard(page, 's1').getByText('SMS draft stays here until carrier approval.').waitFor();

    await draftCard(page, 's1').getByRole('button', { name: 'Save edits' }).click();
    await draftCard(page, 's1').getByLabel('Body').fill('Book before the cold.');
    await draftCard(page, 's1').getByRole('button', { name: 'Save edits' }).click();
    await toastTitled(page, 'Draft saved');
    expect(bodiesOf(harness, 'PATCH', `${SEASONAL}/s1`)).toEqual([
      { subject: 'Furnace check', body: 'Book before the cold.' },
    ]);
    expect(await draftCard(page, 's1').getByLabel('Body').inputValue()).toBe('Book before the cold.');

    await draftCard(page, 's1').getByRole('button', { name: 'Approve' }).click();
    await toastTitled(page, 'Approved. Nothing sent yet.');
    await draftCard(page, 's2').getByRole('button', { name: 'Send email' }).click();
    expect(await toastTitled(page, 'Seasonal email sent')).toMatchObject({
      description: 'Only customers with email and no opt-out were included.',
    });
    await page.getByRole('button', { name: 'Draft upcoming moments' }).click();
    await toastTitled(page, 'Drafts refreshed');
    expect(countOf(harness, 'POST', `${SEASONAL}/draft`)).toBe(1);
  });

  it('reports a failed drafting with the service message', async () => {
    serveCampaigns();
    harness.api.on('POST', `${SEASONAL}/draft`, { status: 503, json: { detail: 'The calendar is busy.' } });
    const { page } = await openCampaigns();
    await page.getByText('No seasonal drafts right now').waitFor();
    await page.getByRole('button', { name: 'Draft upcoming moments' }).first().click();
    expect(await toastTitled(page, "Couldn't draft seasonal campaigns")).toMatchObject({
      description: 'The calendar is busy.',
    });
  });
});
