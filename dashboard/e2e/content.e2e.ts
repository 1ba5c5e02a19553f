import type { BrowserContext, Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { DISCONNECTED_WORDPRESS } from '@/lib/content/types';
import type { ApiReply } from './harness/fake-api';
import { useHarness, type OpenOptions } from './harness/harness';
import { bodiesOf, countOf, toastTitled } from './settings-screens';
import { serveSectionReads } from './content-sections';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const HUB = '/v1/dashboard/content';
const GENERATE = '/v1/dashboard/content/starter-pack/generate';
const PACK = '/v1/dashboard/content/starter-pack';
const DRAFT_KEY = 'ruvo-website-builder-wizard-v1';
const START = new Date('2026-03-10T15:00:00Z');

const PROFILE_SETTINGS = {
  business_name: 'Summit Plumbing',
  primary_profession: 'plumbing',
  city: 'Denver',
  services: ['Drain cleaning', 'Water heaters'],
};

function starterPack(pages = ['homepage_hero', 'services', 'faq', 'about', 'service_areas']) {
  return {
    client_id: 'c1',
    business_name: 'Summit Plumbing',
    generated_at: '2026-03-10T15:00:00Z',
    page_count: pages.length,
    pages: pages.map((kind) => ({
      kind,
      title: `Page ${kind}`,
      body: `First line of ${kind}\nSecond line\nThird line\nFourth line`,
      meta_description: '',
      target_keywords: [],
      word_count: 10,
    })),
  };
}

function hubRecord(pack: unknown = null, installed = false) {
  return {
    client_id: 'c1',
    plan_tier: 'growth',
    starter_pack: { pack, page_kinds: ['homepage_hero', 'services', 'faq', 'about', 'local_area'], summary: 'Pages.' },
    blog: { summary: 'Blog.', cadence: '2 posts / month', posts: [], monthly_limit: 2, monthly_used: 0 },
    review_widget: {
      widget_id: 'widget-c1',
      embed_snippet: '<div id="ruvo-reviews-widget-c1" data-ruvo-reviews="widget-c1"></div>',
      public_embed_url: 'https://api.example/v1/public/reviews/widget-c1/embed',
      public_payload_url: '/v1/public/reviews/widget-c1',
      instructions: [],
      done_for_you: { label: 'Done-for-you setup', amount_cents: 0, amount_dollars: 0 },
      settings: { installed_on_ruvo_site: installed },
    },
  };
}

interface HubOptions extends OpenOptions {
  settings?: Record<string, unknown>;
  hub?: ApiReply | (() => ApiReply);
  storage?: Record<string, string>;
}

async function openHub(options: HubOptions = {}) {
  const { settings = PROFILE_SETTINGS, hub = { json: hubRecord() }, ...open } = options;
  serveSettings(harness, { client: { id: 'c1', name: 'Acme' }, settings });
  harness.api.on('GET', HUB, hub);
  serveSectionReads(harness);
  const opened = await openDashboard(harness, '/dashboard/content/', { shell: true, ...open });
  await opened.page.locator('[data-screen="content"]').waitFor();
  return opened;
}

const question = (page: Page) => page.locator('[data-builder-step] h3').textContent();
const storedDraft = (page: Page) => page.evaluate((key) => localStorage.getItem(key), DRAFT_KEY);
const press = (page: Page, name: string) => page.getByRole('button', { name, exact: true }).click();

describe('the Website hub', () => {
  it('shows the header with the plan, the next step and the builder’s first question', async () => {
    const { page } = await openHub();
    await page.getByRole('heading', { name: 'Build your site.' }).waitFor();
    expect(await page.getByText('growth plan').count()).toBe(1);
    expect(await page.getByRole('link', { name: 'Ask for reviews' }).getAttribute('href')).toMatch(
      /\/dashboard\/reviews\/?$/,
    );
    expect(await page.getByText('Question 1 of 8').count()).toBe(1);
    expect(await question(page)).toBe('What’s the shop called, and what do you do?');
    expect(await page.getByLabel('Business name').inputValue()).toBe('Summit Plumbing');
  });

  it('offers a retry when the record cannot be read, and shows the screen once it can', async () => {
    let fail = true;
    const { page } = await openHub({
      hub: () => (fail ? { status: 500, json: { detail: 'down' } } : { json: hubRecord() }),
    });
    await page.getByText('Couldn’t load the website builder.').waitFor();
    expect(await page.getByRole('link', { name: 'support@ruvo.ai' }).getAttribute('href')).toBe(
      'mailto:support@ruvo.ai',
    );
    fail = false;
    await press(page, 'Retry');
    await page.getByRole('heading', { name: 'Build your site.' }).waitFor();
  });

  it('opens on the written pages when a pack exists, showing only the chosen ones', async () => {
    const draft = { version: 1, stepId: 'cta', answers: { pages: ['faq', 'local_area'] } };
    const { page } = await openHub({
      hub: { json: hubRecord(starterPack()) },
      storage: { [DRAFT_KEY]: JSON.stringify(draft) },
    });
    await page.getByRole('heading', { name: 'Your pages are ready.' }).waitFor();
    expect(
      await page.locator('[data-pack-page]').evaluateAll((nodes) => nodes.map((n) => n.getAttribute('data-pack-page'))),
    ).toEqual(['faq', 'service_areas']);
    expect(await page.locator('[data-pack-page="faq"] p').textContent()).toBe(
      'First line of faq\nSecond line\nThird line',
    );
  });
});

describe('the site builder wizard', () => {
  it('ignores a stored draft of another version and cleans the pages of a current one', async () => {
    const old = await openHub({
      storage: { [DRAFT_KEY]: JSON.stringify({ version: 2, stepId: 'pages', answers: { pages: ['faq'] } }) },
    });
    expect(await question(old.page)).toBe('What’s the shop called, and what do you do?');
    await old.page.close();

    const current = await openHub({
      storage: { [DRAFT_KEY]: JSON.stringify({ version: 1, stepId: 'pages', answers: { pages: ['blog', 'faq'] } }) },
    });
    const checked = await current.page
      .locator('[role="checkbox"][aria-checked="true"] span:first-child')
      .allTextContents();
    expect(checked).toEqual(['Questions people ask']);
  });

  it('moves on with Enter in the other towns and keeps each step in local storage', async () => {
    const { page } = await openHub();
    await press(page, 'Next');
    expect(await question(page)).toBe('Where do you work?');
    expect(await page.evaluate(() => (document.activeElement as HTMLInputElement).value)).toBe('Denver');
    const towns = page.getByLabel('Other towns (optional)');
    await towns.fill('Aurora, Boulder');
    await towns.press('Enter');
    expect(await question(page)).toBe('What should the site feel like?');
    const stored = JSON.parse((await storedDraft(page))!);
    expect(stored.stepId).toBe('vibe');
    expect(stored.answers.serviceAreaCities).toEqual(['Denver', 'Aurora', 'Boulder']);
  });

  it('draws the answers in the live preview, which a narrow screen can hide', async () => {
    const draft = {
      version: 1,
      stepId: 'cta',
      answers: { businessName: 'Ace Rooter', trade: 'plumbing', primaryCity: 'Golden' },
    };
    const { page } = await openHub({ storage: { [DRAFT_KEY]: JSON.stringify(draft) } });
    const preview = page.locator('[data-phone-preview]');
    expect(await preview.innerText()).toContain('Ace Rooter is ready when you are.');
    expect(await preview.innerText()).toContain('Call now');
    await page.getByRole('radio', { name: /Request a quote/ }).click();
    await expect.poll(() => preview.innerText()).toContain('Get a quote');
    await page.setViewportSize({ width: 420, height: 900 });
    expect(await preview.isVisible()).toBe(true);
    await page.getByRole('switch', { name: 'Show preview' }).click();
    await expect.poll(() => preview.isVisible()).toBe(false);
  });

  it('keeps the accepted photos among the first four chosen and sums them up on the last step', async () => {
    const draft = { version: 1, stepId: 'photos', answers: {} };
    const { page } = await openHub({ storage: { [DRAFT_KEY]: JSON.stringify(draft) } });
    const image = (name: string, size: number) => ({ name, mimeType: 'image/png', buffer: Buffer.alloc(size, 1) });
    await page
      .getByLabel('Job photos (optional)')
      .setInputFiles([
        image('1.png', 10),
        image('2.png', 10),
        image('3.png', 500_000),
        image('4.png', 10),
        image('5.png', 10),
      ]);
    await page.getByRole('button', { name: 'Remove photos' }).waitFor();
    expect(JSON.parse((await storedDraft(page))!).answers.photoDataUrls).toHaveLength(3);
    await page.getByLabel('Logo (optional)').setInputFiles([image('big.png', 400_001)]);
    await page.getByText('Logo must be an image under 400 KB.').waitFor();
    await press(page, 'Next');
    expect(await page.locator('dl').textContent()).toContain('Photos3 photos');
  });

  it('writes the pages from an empty wizard and the profile, then shows them', async () => {
    harness.api.on('POST', GENERATE, { json: starterPack() });
    const draft = { version: 1, stepId: 'review', answers: {} };
    const { page } = await openHub({ clock: START, storage: { [DRAFT_KEY]: JSON.stringify(draft) } });
    await press(page, 'Generate site');
    await page.locator('[data-builder-view="generating"]').waitFor();
    await expect.poll(() => countOf(harness, 'POST', GENERATE)).toBe(1);
    expect(bodiesOf(harness, 'POST', GENERATE)[0]).toEqual({
      business_name: 'Summit Plumbing',
      niche: 'plumbing',
      primary_city: 'Denver',
      service_area_cities: ['Denver'],
      services: ['Drain cleaning', 'Water heaters'],
      tone: 'friendly',
      differentiators: ['Call now — we pick up.'],
    });
    await page.clock.runFor(1000);
    expect(await page.locator('[data-builder-view="generating"]').count()).toBe(1);
    await page.clock.runFor(900);
    await page.getByRole('heading', { name: 'Your pages are ready.' }).waitFor();
    expect((await toastTitled(page, 'Your pages are ready')).description).toBe(
      'Copy them into your website, or download the pack.',
    );
    await expect.poll(() => countOf(harness, 'GET', HUB)).toBeGreaterThanOrEqual(2);
  });

  it('asks for the basics when neither the wizard nor the profile has them', async () => {
    const draft = { version: 1, stepId: 'review', answers: { businessName: 'Ace' } };
    const { page } = await openHub({ settings: {}, storage: { [DRAFT_KEY]: JSON.stringify(draft) } });
    await press(page, 'Generate site');
    expect((await toastTitled(page, 'Need a few basics')).description).toBe(
      'Add a business name, trade, and city — or skip those steps to use what’s already on file.',
    );
    expect(await question(page)).toBe('What’s the shop called, and what do you do?');
    expect(countOf(harness, 'POST', GENERATE)).toBe(0);
  });

  it('goes back to the wizard with the service’s message when writing fails', async () => {
    harness.api.on('POST', GENERATE, { status: 503, json: { detail: 'Writer is resting' } });
    const draft = { version: 1, stepId: 'review', answers: {} };
    const { page } = await openHub({ storage: { [DRAFT_KEY]: JSON.stringify(draft) } });
    await press(page, 'Generate site');
    expect((await toastTitled(page, 'Couldn’t write the pages')).description).toBe('Writer is resting');
    expect(await question(page)).toBe('Look good?');
  });

  it('starts over: deletes the pack and the draft and returns to the first question', async () => {
    harness.api.on('DELETE', PACK, { json: { ok: true } });
    let pack: unknown = starterPack();
    const draft = { version: 1, stepId: 'cta', answers: { businessName: 'Typed Name', cta: 'book' } };
    const { page } = await openHub({
      hub: () => ({ json: hubRecord(pack) }),
      storage: { [DRAFT_KEY]: JSON.stringify(draft) },
    });
    await page.getByRole('heading', { name: 'Your pages are ready.' }).waitFor();
    pack = null;
    await press(page, 'Start over');
    await page.getByRole('dialog').getByRole('button', { name: 'Start over' }).click();
    await page.getByText('Question 1 of 8').waitFor();
    expect(countOf(harness, 'DELETE', PACK)).toBe(1);
    expect(await page.getByLabel('Business name').inputValue()).toBe('Summit Plumbing');
    expect(await storedDraft(page)).toBeNull();
    await press(page, 'Next');
    expect(JSON.parse((await storedDraft(page))!)).toMatchObject({ stepId: 'area', answers: { cta: '' } });
  });
});

// A clipboard that records what is copied, and refuses once `window.refuseCopy` is set.
async function recordingClipboard(context: BrowserContext): Promise<void> {
  await context.addInitScript(() => {
    const copied: string[] = [];
    const page = window as unknown as { copied: string[]; refuseCopy?: boolean };
    page.copied = copied;
    Object.defineProperty(navigator, 'clipboard', {
      configurable: true,
      value: {
        writeText: async (text: string) => {
          if (page.refuseCopy) throw new Error('denied');
          copied.push(text);
        },
      },
    });
  });
}
const copied = (page: Page) => page.evaluate(() => (window as unknown as { copied: string[] }).copied);

const WORDPRESS = '/v1/dashboard/content/website/wordpress';
const LINK = DISCONNECTED_WORDPRESS;
const CONNECTED = { ...LINK, connected: true, site_url: 'https://shop.com', username: 'owner' };

async function openPublishing(options: HubOptions = {}) {
  harness.api.otherwise('GET', WORDPRESS, { json: LINK });
  const opened = await openHub({ hub: { json: hubRecord(starterPack()) }, prepare: recordingClipboard, ...options });
  await press(opened.page, 'Publish');
  await opened.page.locator('[data-publish-panel]').waitFor();
  return opened;
}

describe('the written pages', () => {
  it('copies a page, and says so when the copy is refused', async () => {
    const { page } = await openHub({ hub: { json: hubRecord(starterPack(['faq'])) }, prepare: recordingClipboard });
    await page.getByRole('button', { name: 'Copy Page faq' }).click();
    await toastTitled(page, 'Copied');
    expect(await copied(page)).toEqual(['First line of faq\nSecond line\nThird line\nFourth line']);
    await page.evaluate(() => ((window as unknown as { refuseCopy: boolean }).refuseCopy = true));
    await page.getByRole('button', { name: 'Copy Page faq' }).click();
    expect((await toastTitled(page, 'Couldn’t copy')).description).toBe('Select the text and copy it yourself.');
  });

  it('downloads a page as Markdown under its kind', async () => {
    const { page } = await openHub({ hub: { json: hubRecord(starterPack(['about'])) } });
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Download Page about as Markdown' }).click();
    const file = await download;
    expect(file.suggestedFilename()).toBe('about.md');
    const text = await new Response((await file.createReadStream()) as unknown as ReadableStream).text();
    expect(text).toBe('# Page about\n\nFirst line of about\nSecond line\nThird line\nFourth line\n');
  });
});

describe('publishing the pages', () => {
  it('copies the pack as HTML with the reviews block when the widget is on the site', async () => {
    const { page } = await openPublishing({ hub: { json: hubRecord(starterPack(['faq']), true) } });
    await press(page, 'Copy HTML');
    await toastTitled(page, 'HTML copied');
    const [html] = await copied(page);
    expect(html).toMatch(/^<article>\n<h1>Summit Plumbing<\/h1>\n<section>\n<h2>Page faq<\/h2>/);
    expect(html).toContain(
      '<section data-ruvo-reviews-block>\n<div id="ruvo-reviews-widget-c1" data-ruvo-reviews="widget-c1"></div>',
    );
  });

  it('downloads every shown page as one Markdown file named for the business', async () => {
    const { page } = await openPublishing({ hub: { json: hubRecord(starterPack(['faq', 'about'])) } });
    const download = page.waitForEvent('download');
    await press(page, 'Download');
    expect((await download).suggestedFilename()).toBe('summit-plumbing-pages.md');
    expect((await toastTitled(page, 'Downloaded')).description).toBe(
      'Paste the pages into your website or send them to your web person.',
    );
  });

  it('shows the paste steps of another site builder', async () => {
    const { page } = await openPublishing();
    await page.getByRole('group', { name: 'Your website' }).getByRole('button', { name: 'Squarespace' }).click();
    expect(await page.locator('[data-platform-steps="squarespace"] li').allTextContents()).toEqual([
      'Edit the page and add a Code Block (not a Markdown block).',
      'Paste the copied HTML and save.',
      'Code Blocks need a paid Squarespace plan that includes them.',
    ]);
    await press(page, 'Push to my website');
    await page.locator('[data-wordpress-connect]').waitFor();
    expect(countOf(harness, 'POST', `${WORDPRESS}/push`)).toBe(0);
  });

  it('connects, pushes a draft and publishes it live, clearing the password', async () => {
    harness.api.on('GET', WORDPRESS, { json: LINK });
    harness.api.on('POST', `${WORDPRESS}/connect`, { json: CONNECTED });
    harness.api.on('POST', `${WORDPRESS}/push`, {
      json: { ...CONNECTED, status: 'draft', edit_link: 'https://shop.com/edit', preview_link: 'https://shop.com/p' },
    });
    harness.api.on('POST', `${WORDPRESS}/publish-live`, {
      json: { ...CONNECTED, status: 'publish', edit_link: 'https://shop.com/edit' },
    });
    const { page } = await openPublishing();
    // The panel's own read, beside the one the blog section keeps for its publish button.
    await expect.poll(() => countOf(harness, 'GET', WORDPRESS)).toBe(2);
    await page.getByLabel('Site URL').fill('https://shop.com');
    await page.getByLabel('WordPress username').fill('owner');
    await page.getByLabel('Application password').fill('abcd efgh');
    await press(page, 'Connect WordPress');
    await toastTitled(page, 'WordPress connected');
    expect(bodiesOf(harness, 'POST', `${WORDPRESS}/connect`)).toEqual([
      { site_url: 'https://shop.com', username: 'owner', application_password: 'abcd efgh' },
    ]);
    const state = page.locator('[data-wordpress-state]');
    expect(await state.locator('p').textContent()).toBe(
      'Connected to https://shop.com as owner. Push creates a draft — nothing goes live until you say so.',
    );
    await press(page, 'Push as draft');
    await toastTitled(page, 'Draft pushed to WordPress');
    expect(bodiesOf(harness, 'POST', `${WORDPRESS}/push`)).toEqual([{ title: 'Summit Plumbing' }]);
    expect(await state.getAttribute('data-wordpress-state')).toBe('draft');
    expect(await state.getByRole('link').allTextContents()).toEqual(['Edit in WordPress', 'Preview']);
    await press(page, 'Publish live');
    await toastTitled(page, 'Published live');
    expect(await state.locator('p').textContent()).toBe(
      'This page is live on WordPress. Re-pushing updates the same page instead of creating a duplicate.',
    );
    await press(page, 'Update page');
    await expect.poll(() => countOf(harness, 'POST', `${WORDPRESS}/push`)).toBe(2);
  });

  it('keeps the fields and shows the refusal when connecting fails', async () => {
    harness.api.on('GET', WORDPRESS, { status: 500, json: { detail: 'down' } });
    harness.api.on('POST', `${WORDPRESS}/connect`, {
      status: 400,
      json: { detail: 'Enter an https site URL, username, and application password.' },
    });
    const { page } = await openPublishing();
    await page.getByLabel('Site URL').fill('http://shop.com');
    await page.getByLabel('WordPress username').fill('owner');
    await page.getByLabel('Application password').fill('secret');
    await press(page, 'Connect WordPress');
    const alert = page.locator('[data-publish-panel] [role="alert"]');
    await alert.waitFor();
    expect(await alert.textContent()).toBe('Enter an https site URL, username, and application password.');
    expect((await toastTitled(page, 'Couldn’t update WordPress')).description).toBe(
      'Enter an https site URL, username, and application password.',
    );
    expect(await page.getByLabel('Application password').inputValue()).toBe('secret');
  });
});
