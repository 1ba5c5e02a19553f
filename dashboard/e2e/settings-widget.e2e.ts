import type { BrowserContext } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { deployment } from '@/lib/deployment';
import { useHarness } from './harness/harness';
import { bodiesOf, countOf, openSettingsScreen, toastTitled } from './settings-screens';
import { openDashboard, owner, serveSettings } from './signed-in';

const harness = useHarness();
const CONFIG = '/v1/dashboard/widget/config';

const RECORD = {
  client_id: 'c-record',
  business_name: 'acme plumbing',
  brand_color: '#112233',
  brand_color_text: '#FFFFFF',
  logo_url: null,
  position: 'bottom-right',
  greeting: 'Hello!',
  proactive_message: null,
  proactive_delay_seconds: 30,
  offline_message: null,
  page_greetings: { '/pricing': 'Prices?', '/about': 'About us' },
};

const failingClipboard = async (context: BrowserContext) => {
  await context.addInitScript(() => {
    Object.defineProperty(navigator, 'clipboard', {
      configurable: true,
      value: {
        writeText: async () => {
          throw new Error('denied');
        },
      },
    });
  });
};

describe('the chat widget screen', () => {
  it('fills the form and preview from the record, saves the edited record and reloads it', async () => {
    let current: Record<string, unknown> = RECORD;
    harness.api.on('GET', CONFIG, () => ({ json: current }));
    harness.api.on('PUT', CONFIG, (request) => {
      current = { ...request.json<Record<string, unknown>>(), client_id: 'c-record' };
      return { json: current };
    });
    const { page } = await openSettingsScreen(harness, 'widget');
    expect(await page.locator('[data-preview-initial]').textContent()).toBe('A');
    expect(await page.locator('[data-preview-greeting]').textContent()).toBe('Hello!');
    expect(await page.locator('[data-preview-nudge]').textContent()).toBe('Anything we can help with?');
    expect(await page.getByRole('switch', { name: 'Collect phone number' }).getAttribute('aria-checked')).toBe('false');
    expect(await page.getByLabel('Page greeting 1 prefix').inputValue()).toBe('/pricing');
    expect(await page.getByLabel('Page greeting 2 text').inputValue()).toBe('About us');

    await page.getByRole('textbox', { name: 'Brand color', exact: true }).fill('#6366F');
    const save = page.getByRole('button', { name: 'Save widget' });
    expect(await save.isDisabled()).toBe(true);
    expect(await page.locator('span[title="Brand colors must look like #6366F1."]').count()).toBe(1);
    await page.getByRole('textbox', { name: 'Brand color', exact: true }).fill('#6366f1');
    expect(await page.getByLabel('Brand color picker').inputValue()).toBe('#6366f1');
    await page.getByRole('button', { name: 'Bottom left' }).click();
    expect(await page.locator('[data-side]').getAttribute('data-side')).toBe('left');
    await page.getByRole('textbox', { name: /^Greeting/ }).fill('  ');
    await page.getByLabel('Proactive delay (seconds)').fill('90');
    await page.getByRole('button', { name: 'Add page greeting' }).click();
    await page.getByLabel('Page greeting 3 prefix').fill(' /pricing ');
    await page.getByLabel('Page greeting 3 text').fill(' Second word on prices ');
    await page.getByRole('button', { name: 'Add page greeting' }).click();
    await page.getByLabel('Page greeting 4 prefix').fill('/faq');
    await page.locator('[data-greeting-row]').nth(1).getByRole('button', { name: 'Remove' }).click();
    await page.getByRole('switch', { name: 'Collect phone number' }).click();
    const reads = countOf(harness, 'GET', CONFIG);
    await save.click();
    expect(await toastTitled(page, 'Widget updated')).toMatchObject({
      description: 'Your visitors will see the new design within seconds.',
    });
    expect(bodiesOf(harness, 'PUT', CONFIG)).toEqual([
      {
        business_name: 'acme plumbing',
        brand_color: '#6366F1',
        brand_color_text: '#FFFFFF',
        logo_url: null,
        position: 'bottom-left',
        greeting: null,
        proactive_message: null,
        proactive_delay_seconds: 90,
        offline_message: null,
        page_greetings: { '/pricing': 'Second word on prices' },
        collect_phone: true,
      },
    ]);
    await expect.poll(() => countOf(harness, 'GET', CONFIG)).toBeGreaterThan(reads);
    await expect.poll(() => page.locator('[data-greeting-row]').count()).toBe(1);
  });

  it('refuses a fractional delay before sending, and keeps the edits after a failed save', async () => {
    harness.api.on('GET', CONFIG, { json: RECORD });
    harness.api.on('PUT', CONFIG, { status: 500, json: { detail: 'Widget store is down' } });
    const { page } = await openSettingsScreen(harness, 'widget');
    await page.getByLabel('Proactive delay (seconds)').fill('59.6');
    await page.getByRole('button', { name: 'Save widget' }).click();
    expect(
      await page.getByLabel('Proactive delay (seconds)').evaluate((input: HTMLInputElement) => input.validity.valid),
    ).toBe(false);
    expect(countOf(harness, 'PUT', CONFIG)).toBe(0);
    await page.getByLabel('Proactive delay (seconds)').fill('60');
    await page.getByLabel('Business name').fill('Acme Two');
    await page.getByRole('button', { name: 'Save widget' }).click();
    expect(await toastTitled(page, 'Save failed')).toMatchObject({
      kind: 'error',
      description: 'Widget store is down',
    });
    expect(await page.getByLabel('Business name').inputValue()).toBe('Acme Two');
  });

  it('builds the snippet from the signed-in client id, mails it and reports a refused copy', async () => {
    harness.api.on('GET', CONFIG, { json: RECORD });
    const { page } = await openSettingsScreen(harness, 'widget', { prepare: failingClipboard });
    await page.getByRole('button', { name: 'Advanced — show the code' }).click();
    const snippet = `<script async src="${deployment.api_base.replace(/\/+$/, '')}/v1/public/widget.js" data-client-id="${owner.client_id}"></script>`;
    expect(await page.locator('[data-snippet]').textContent()).toBe(snippet);
    const mail = new URL((await page.getByRole('link', { name: 'Email my web person' }).getAttribute('href'))!);
    expect(mail.searchParams.get('subject')).toBe('Please add Ruvo chat to our website');
    expect(mail.searchParams.get('body')).toContain(snippet);
    await page.getByRole('button', { name: 'Copy chat button' }).click();
    expect(await toastTitled(page, "Couldn't copy")).toMatchObject({
      description: 'Open Advanced and copy the code by hand.',
    });
  });

  it('shows YOUR_SHOP_ID and no copy without any client id, and the load failure text without a record', async () => {
    harness.api.on('GET', CONFIG, { json: { ...RECORD, client_id: '' } });
    const { page } = await openSettingsScreen(harness, 'widget', { user: { ...owner, client_id: '' } });
    await page.getByRole('button', { name: 'Advanced — show the code' }).click();
    expect(await page.locator('[data-snippet]').textContent()).toContain('data-client-id="YOUR_SHOP_ID"');
    const copy = page.getByRole('button', { name: 'Copy chat button' });
    expect(await copy.isDisabled()).toBe(true);
    expect(await copy.getAttribute('title')).toBe('Finish signing in so we can fill in your shop.');
  });

  it('says the record could not be loaded', async () => {
    harness.api.on('GET', CONFIG, { status: 503, json: { detail: 'down' } });
    serveSettings(harness);
    const { page } = await openDashboard(harness, '/dashboard/settings/widget/', { shell: true });
    const alert = page.getByRole('alert').filter({ hasText: "Couldn't load widget settings." });
    await alert.waitFor();
    expect(await alert.textContent()).toBe(
      "Couldn't load widget settings. Restart the local test environment and try again.",
    );
    expect(await page.getByRole('heading', { name: 'Chat widget' }).count()).toBe(1);
  });
});
