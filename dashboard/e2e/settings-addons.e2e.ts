import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { ApiReply } from './harness/fake-api';
import { useHarness } from './harness/harness';
import { bodiesOf, countOf, openSettingsScreen, toastTitled } from './settings-screens';

const harness = useHarness();
const ADDONS = '/v1/dashboard/addons';
const START = new Date('2026-03-10T15:00:00Z');

function serveAddon(
  id: string,
  reply: ApiReply | (() => ApiReply),
  patch: ApiReply = { json: { addon_key: id, payload: {} } },
) {
  harness.api.on('GET', `${ADDONS}/${id}`, reply);
  harness.api.on('PATCH', `${ADDONS}/${id}`, patch);
}

const payload = (id: string, value: unknown): ApiReply => ({ json: { addon_key: id, payload: value } });
const patches = (id: string) =>
  bodiesOf(harness, 'PATCH', `${ADDONS}/${id}`).map((body) => (body as { payload?: unknown }).payload);
const box = (page: Page, label: string) => page.getByRole('checkbox', { name: label });

describe('the branding request', () => {
  it('fills the form from the payload with its defaults and saves the trimmed values', async () => {
    serveAddon('branding', payload('branding', { logo_url: ' https://shop.test/logo.png ', primary_color: '#112233' }));
    const { page } = await openSettingsScreen(harness, 'branding');
    await page.locator('input[name="logo_url"]').waitFor();
    expect(await page.locator('input[name="accent_color"]').inputValue()).toBe('#1a1a1a');
    await page.locator('input[name="custom_domain"]').fill('  chat.shop.test ');
    await page.getByRole('button', { name: 'Save branding' }).click();
    await toastTitled(page, 'Branding saved');
    expect(patches('branding')).toEqual([
      {
        logo_url: 'https://shop.test/logo.png',
        primary_color: '#112233',
        accent_color: '#1a1a1a',
        custom_domain: 'chat.shop.test',
        from_address: '',
      },
    ]);
    expect(await page.getByRole('link', { name: 'support@ruvo.ai' }).getAttribute('href')).toBe(
      'mailto:support@ruvo.ai?subject=White-label%20branding%20setup',
    );
  });

  it('keeps what was typed when the save fails, and shows defaults when the read fails', async () => {
    serveAddon('branding', { status: 500, json: { detail: 'down' } }, { status: 422, json: { detail: 'Bad colour' } });
    const { page } = await openSettingsScreen(harness, 'branding');
    await page.locator('input[name="logo_url"]').waitFor();
    expect(await page.locator('input[name="primary_color"]').inputValue()).toBe('#d6b15a');
    await page.locator('input[name="from_address"]').fill('hi@shop.test');
    await page.getByRole('button', { name: 'Save branding' }).click();
    expect((await toastTitled(page, 'Save failed')).description).toBe('Bad colour');
    expect(await page.locator('input[name="from_address"]').inputValue()).toBe('hi@shop.test');
  });
});

describe('the compliance request', () => {
  it('reads a missing encryption flag as on and turns a retention of 0 into 6', async () => {
    serveAddon('compliance', payload('compliance', { retention_years: 8 }));
    const { page } = await openSettingsScreen(harness, 'compliance');
    await box(page, 'Transcript encryption required').waitFor();
    expect(await box(page, 'Transcript encryption required').isChecked()).toBe(true);
    expect(await page.locator('[data-baa-status] h2').textContent()).toBe('BAA not requested');
    const retention = page.getByLabel('Retention years');
    expect(await retention.inputValue()).toBe('8');
    await retention.fill('0');
    await retention.blur();
    expect(await retention.inputValue()).toBe('6');
  });

  it('stamps the first request of the agreement, keeps it on later saves, and sends null once unticked', async () => {
    let stored: unknown = null;
    harness.api.on('PATCH', '/v1/dashboard/settings', { json: {} });
    harness.api.on('GET', `${ADDONS}/compliance`, () =>
      payload('compliance', { baa_signed: stored !== null, baa_signed_at: stored }),
    );
    harness.api.on('PATCH', `${ADDONS}/compliance`, (request) => {
      stored = (request.json() as { payload: { baa_signed_at: unknown } }).payload.baa_signed_at;
      return payload('compliance', { baa_signed_at: stored });
    });
    const { page } = await openSettingsScreen(harness, 'compliance', { clock: START });
    await box(page, 'BAA requested').check();
    await page.getByRole('button', { name: 'Save compliance' }).click();
    await toastTitled(page, 'Compliance settings saved');
    const first = patches('compliance')[0] as { baa_signed_at: string };
    expect(first).toMatchObject({ baa_signed: true, encrypt_transcripts: true, retention_years: 6, hipaa_mode: false });
    expect(Date.parse(first.baa_signed_at)).toBeGreaterThanOrEqual(START.getTime());
    expect(bodiesOf(harness, 'PATCH', '/v1/dashboard/settings')).toEqual([{ hipaa_baa_acknowledged: true }]);
    await page.locator('[data-baa-status] h2', { hasText: 'Requested' }).waitFor();

    await page.getByRole('button', { name: 'Save compliance' }).click();
    await expect.poll(() => patches('compliance').length).toBe(2);
    expect((patches('compliance')[1] as { baa_signed_at: string }).baa_signed_at).toBe(first.baa_signed_at);

    await box(page, 'BAA requested').uncheck();
    await page.getByRole('button', { name: 'Save compliance' }).click();
    await expect.poll(() => patches('compliance').length).toBe(3);
    expect((patches('compliance')[2] as { baa_signed_at: unknown }).baa_signed_at).toBeNull();
    expect(countOf(harness, 'PATCH', '/v1/dashboard/settings')).toBe(2);
  });
});

describe('the reputation cases', () => {
  it('shows the empty state for a non-list and refuses a case without a review address', async () => {
    serveAddon('reputation', payload('reputation', { cases: 'nope' }));
    const { page } = await openSettingsScreen(harness, 'reputation');
    await page.getByText('No active emergency.').waitFor();
    await page.getByRole('button', { name: 'File reputation case' }).click();
    expect((await toastTitled(page, 'Review URL required')).description).toBe(
      'Paste the public review link before submitting.',
    );
    expect(patches('reputation')).toEqual([]);
  });

  it('files a case after every earlier one and clears the form', async () => {
    const earlier = [{ review_url: 'https://maps.test/r/1', context: '', status: 'open', created_at: '' }];
    serveAddon('reputation', payload('reputation', { cases: earlier }));
    const { page } = await openSettingsScreen(harness, 'reputation');
    await page.locator('[data-case="case-0"]').waitFor();
    expect(await page.locator('[data-case="case-0"]').textContent()).toContain('No private context');
    await page.locator('input[name="review_url"]').fill(' https://maps.test/r/2 ');
    await page.locator('textarea[name="context"]').fill('Not our customer');
    await page.getByRole('button', { name: 'File reputation case' }).click();
    await toastTitled(page, 'Case filed');
    const [sent] = patches('reputation') as { cases: Record<string, string>[] }[];
    expect(sent.cases.map((entry) => entry.review_url)).toEqual(['https://maps.test/r/1', 'https://maps.test/r/2']);
    expect(sent.cases[0].id).toBe('case-0');
    expect(sent.cases[1]).toMatchObject({ context: 'Not our customer', status: 'open' });
    expect(sent.cases[1].id).toMatch(/^case-[0-9a-z]+$/);
    expect(await page.locator('input[name="review_url"]').inputValue()).toBe('');
  });
});

describe('the workflow briefs', () => {
  it('submits a trimmed brief after the earlier ones; blank cannot be sent', async () => {
    serveAddon(
      'workflows',
      payload('workflows', { items: [{ id: 'wf-a', brief: 'Old', created_at: '2026-03-01T15:00:00Z' }] }),
    );
    const { page } = await openSettingsScreen(harness, 'workflows');
    await page.locator('[data-workflow="wf-a"]').waitFor();
    expect(await page.locator('[data-workflow="wf-a"]').textContent()).toContain('Mar 1, 2026, 9:00 AM');
    const submit = page.getByRole('button', { name: 'Brief a new workflow' });
    expect(await submit.isDisabled()).toBe(true);
    await page.getByLabel('Workflow brief').fill('  Page me on quotes  ');
    await submit.click();
    await toastTitled(page, 'Workflow brief submitted');
    const [sent] = patches('workflows') as { items: Record<string, string>[] }[];
    expect(sent.items.map((item) => [item.brief, item.status])).toEqual([
      ['Old', 'requested'],
      ['Page me on quotes', 'requested'],
    ]);
    expect(await page.getByRole('link', { name: 'workflows@ruvo.ai' }).getAttribute('href')).toBe(
      'mailto:workflows@ruvo.ai',
    );
  });

  it('shows the empty state and names a failed submission', async () => {
    serveAddon('workflows', payload('workflows', {}), { status: 500, json: { detail: 'Queue is full' } });
    const { page } = await openSettingsScreen(harness, 'workflows');
    await page.getByText('No custom workflows yet.').waitFor();
    await page.getByLabel('Workflow brief').fill('Something');
    await page.getByRole('button', { name: 'Brief a new workflow' }).click();
    expect((await toastTitled(page, "Couldn't submit brief")).description).toBe('Queue is full');
    expect(await page.getByLabel('Workflow brief').inputValue()).toBe('Something');
  });
});

describe('the setup links and the retired financing screen', () => {
  it('link on to Home, the deep dive and the wizard without any request of their own', async () => {
    const { page } = await openSettingsScreen(harness, 'onboarding');
    const href = (name: string) => page.getByRole('link', { name }).getAttribute('href');
    expect(await href('Open Home checklist')).toMatch(/^\/dashboard\/?$/);
    expect(await href('Open Profession Deep Dive')).toMatch(/^\/dashboard\/settings\/deep-dive\/?$/);
    expect(await href('Review setup wizard')).toMatch(/^\/onboarding\/?$/);
    expect(harness.api.requests.filter((request) => request.path.startsWith(ADDONS))).toEqual([]);
  });

  it('financing says only that it is retired', async () => {
    const { page } = await openSettingsScreen(harness, 'financing');
    expect(await page.locator('[data-screen="settings-financing"]').textContent()).toBe(
      'This page is retired. The AI does not collect loan applications or decide credit.',
    );
    expect(await page.getByRole('heading', { name: 'Customer financing' }).count()).toBe(1);
  });
});
