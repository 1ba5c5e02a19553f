import type { BrowserContext, Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { ApiHandler, ApiReply } from './harness/fake-api';
import { useHarness } from './harness/harness';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const INBOX = '/v1/dashboard/reviews/inbox';
const POSTS = '/v1/dashboard/gbp/posts';

const review = (id: string, fields: Record<string, unknown> = {}) => ({
  id,
  source: 'google',
  rating: 5,
  reviewer_name: `Reviewer ${id}`,
  text: `Great work ${id}`,
  reply_text: null,
  reply_status: 'none',
  ...fields,
});

interface Reads {
  inbox?: ApiReply | ApiHandler;
  posts?: ApiReply | ApiHandler;
  settings?: Record<string, unknown>;
  record?: Record<string, unknown>;
}

function serveReads({ inbox, posts, settings = {}, record = {} }: Reads = {}) {
  serveSettings(harness, {
    client: { id: 'c1', name: 'Acme' },
    settings: { business_name: 'acme', ...settings },
    ...record,
  });
  harness.api.on('GET', INBOX, inbox ?? { json: { reviews: [], collect_url: null, google_connected: false } });
  harness.api.on('GET', POSTS, posts ?? { json: { posts: [] } });
}

/** A clipboard that keeps what is written (the page's own one needs a permission in the test browser). */
const fakeClipboard = async (context: BrowserContext) => {
  await context.addInitScript(() => {
    const copied: string[] = [];
    (window as unknown as { copied: string[] }).copied = copied;
    Object.defineProperty(navigator, 'clipboard', {
      configurable: true,
      value: { writeText: async (text: string) => void copied.push(text) },
    });
  });
};

const copied = (page: Page) => page.evaluate(() => (window as unknown as { copied: string[] }).copied);
const toasts = (page: Page) =>
  page.$$eval('[data-toast-region] [role="status"]', (nodes) =>
    nodes.map((node) => [...node.querySelectorAll('p')].map((p) => p.textContent ?? '')),
  );
const requestsTo = (method: string, path: string) =>
  harness.api.requests.filter((request) => request.method === method && request.path === path);

async function openReviews(route = '/dashboard/reviews/') {
  const opened = await openDashboard(harness, route, { shell: true, reducedMotion: true, prepare: fakeClipboard });
  await opened.page.locator('[data-screen="reviews"] [data-weekly-posts]').waitFor();
  return opened;
}

describe('the review inbox', () => {
  it('lists the reviews in reply order with their drafts, and the empty state without any', async () => {
    serveReads({
      inbox: {
        json: {
          reviews: [review('a', { reply_text: 'Thank you!' }), review('b', { source: 'yelp', rating: 3 })],
          google_connected: true,
        },
      },
    });
    const { page } = await openReviews();
    const rows = page.locator('[data-review]');
    await rows.nth(1).waitFor();
    expect(await rows.nth(0).innerText()).toContain('google · 5/5 · Reviewer a');
    expect(await rows.nth(0).locator('[data-draft]').textContent()).toBe('Draft: Thank you!');
    expect(await rows.nth(1).innerText()).toContain('yelp · 3/5 · Reviewer b');
    expect(await rows.nth(0).getByRole('button').allTextContents()).toEqual(['Draft reply', 'Post to Google']);
    expect(await rows.nth(1).getByRole('button').allTextContents()).toEqual(['Draft reply', 'Copy draft']);
    expect(await page.locator('[data-google-state]').textContent()).toBe('Google connected');
  });

  it('shows the empty state when the inbox read fails', async () => {
    serveReads({ inbox: { status: 500, json: { detail: 'down' } } });
    const { page } = await openReviews();
    await page.getByText('No reviews in the inbox').waitFor();
  });

  it('drafts a reply and refetches, and copies a reply the server could only copy', async () => {
    let drafted = false;
    serveReads({
      inbox: () => ({
        json: { reviews: [review('y1', { source: 'yelp', reply_text: drafted ? 'Thanks, Ann!' : null })] },
      }),
    });
    harness.api.on('POST', '/v1/dashboard/reviews/y1/draft', () => {
      drafted = true;
      return { json: {} };
    });
    harness.api.on('POST', '/v1/dashboard/reviews/y1/reply', {
      json: { reply_status: 'copied', reply_text: 'Thanks, Ann!' },
    });
    const { page } = await openReviews();
    await page.getByRole('button', { name: 'Draft reply' }).click();
    await page.locator('[data-draft]').getByText('Draft: Thanks, Ann!').waitFor();
    await page.getByRole('button', { name: 'Copy draft' }).click();
    await expect.poll(() => copied(page)).toEqual(['Thanks, Ann!']);
    expect(await toasts(page)).toEqual([['Draft copied', 'Paste it on that review site. Ruvo cannot post there.']]);
  });

  it('shows no toast for a reply that was posted', async () => {
    serveReads({ inbox: { json: { reviews: [review('g1')] } } });
    harness.api.on('POST', '/v1/dashboard/reviews/g1/reply', { json: { reply_status: 'posted', reply_text: 'Hi' } });
    const { page } = await openReviews();
    await page.getByRole('button', { name: 'Post to Google' }).click();
    await expect.poll(() => requestsTo('GET', INBOX).length).toBe(2);
    expect(await copied(page)).toEqual([]);
    expect(await toasts(page)).toEqual([]);
  });
});

describe('the review link and the Google connection', () => {
  it('highlights the review-link box only when asked to', async () => {
    serveReads();
    const first = await openReviews('/dashboard/reviews/?request=1');
    expect(await first.page.locator('#review-request').getAttribute('data-highlighted')).toBe('true');
    const second = await openReviews();
    expect(await second.page.locator('#review-request').getAttribute('data-highlighted')).toBeNull();
  });

  it('copies the stored link, or mints one first', async () => {
    serveReads();
    harness.api.on('POST', '/v1/dashboard/reviews/collect-link', { json: { url: 'https://ruvo.test/r/abc' } });
    const { page } = await openReviews();
    await page.getByRole('button', { name: 'Copy Ruvo review link' }).click();
    await expect.poll(() => copied(page)).toEqual(['https://ruvo.test/r/abc']);
    expect((await toasts(page))[0]).toEqual(['Ruvo review link copied']);
    expect(requestsTo('GET', INBOX)).toHaveLength(1);
  });

  it('says the minting failed with the service message', async () => {
    serveReads();
    harness.api.on('POST', '/v1/dashboard/reviews/collect-link', { status: 409, json: { detail: 'No business yet' } });
    const { page } = await openReviews();
    await page.getByRole('button', { name: 'Copy Ruvo review link' }).click();
    await expect.poll(() => toasts(page)).toEqual([["Couldn't mint a review link", 'No business yet']]);
  });

  it('reads "Coming soon" when Google sign-in is not set up, and sends nothing', async () => {
    serveReads({ record: { oauth_setup_needed: ['google_business'] } });
    const { page } = await openReviews();
    await page.getByRole('button', { name: 'Coming soon' }).click();
    await expect
      .poll(() => toasts(page))
      .toEqual([['Coming soon', 'Set GOOGLE_OAUTH_CLIENT_ID and SECRET on the brain, then try again.']]);
    expect(
      harness.api.requests.filter((request) => request.method === 'POST' && request.path.includes('google')),
    ).toEqual([]);
  });

  it('starts the Google sign-in outside the dashboard, and names a failed start', async () => {
    serveReads({ record: { oauth_available: ['google_business'] } });
    let fail = false;
    harness.api.on('POST', '/v1/dashboard/integrations/google_business/connect', () =>
      fail ? { status: 502, json: {} } : { json: { authorize_url: 'https://accounts.example.test/o/auth' } },
    );
    const { page, shell } = await openReviews();
    shell!.handle('plugin:opener|open_url', () => null);
    await page.getByRole('button', { name: 'Connect Google Business Profile' }).click();
    await expect
      .poll(() => shell!.calls.filter((call) => call.cmd === 'plugin:opener|open_url').map((call) => call.args))
      .toEqual([{ url: 'https://accounts.example.test/o/auth' }]);
    await expect
      .poll(() => toasts(page))
      .toEqual([['Finish connecting in your browser', 'Approve access, then return to Ruvo.']]);
    fail = true;
    await page.getByRole('button', { name: 'Connect Google Business Profile' }).click();
    await expect.poll(() => toasts(page)).toContainEqual(['Connect failed', '502 Bad Gateway']);
  });

  it('syncs Google when the inbox says it is connected', async () => {
    serveReads({ inbox: { json: { reviews: [], google_connected: true } } });
    harness.api.on('POST', '/v1/dashboard/reviews/sync', { json: {} });
    const { page } = await openReviews();
    await page.getByRole('button', { name: 'Sync Google' }).click();
    await expect.poll(() => requestsTo('GET', INBOX).length).toBe(2);
    expect(await toasts(page)).toEqual([]);
  });
});

describe('pasted reviews and extra review sites', () => {
  it('refuses a blank name, saves a pasted review and empties the form', async () => {
    serveReads();
    harness.api.on('POST', '/v1/dashboard/reviews', { json: { id: 'p1' } });
    const { page } = await openReviews();
    await page.getByRole('button', { name: 'Paste reviews Ruvo cannot sync' }).click();
    const form = page.locator('[data-paste-form]');
    await form.locator('select[name="source"]').selectOption('facebook');
    await form.locator('input[name="reviewer_name"]').fill('   ');
    await form.locator('textarea[name="text"]').fill(' Fixed it fast ');
    await form.getByRole('button', { name: 'Save pasted review' }).click();
    await expect
      .poll(() => toasts(page))
      .toEqual([['Reviewer name is required', 'Paste the name that appeared on the original review.']]);
    await form.locator('input[name="reviewer_name"]').fill(' Ann ');
    await form.locator('select[name="rating"]').selectOption('4');
    await form.getByRole('button', { name: 'Save pasted review' }).click();
    await expect.poll(() => requestsTo('POST', '/v1/dashboard/reviews').length).toBe(1);
    expect(requestsTo('POST', '/v1/dashboard/reviews')[0].json()).toEqual({
      source: 'facebook',
      rating: 4,
      text: 'Fixed it fast',
      reviewer_name: 'Ann',
    });
    await expect.poll(() => form.locator('input[name="reviewer_name"]').inputValue()).toBe('');
    expect(await form.locator('select[name="rating"]').inputValue()).toBe('5');
    expect(await form.locator('select[name="source"]').inputValue()).toBe('facebook');
  });

  it('saves the extra review sites one per line without blank lines', async () => {
    serveReads({ settings: { extra_review_urls: ['https://yelp.com/biz/acme'] } });
    harness.api.on('PATCH', '/v1/dashboard/settings', { json: {} });
    const { page } = await openReviews();
    await page.getByRole('button', { name: 'Paste reviews Ruvo cannot sync' }).click();
    const box = page.locator('textarea[name="extra_review_urls"]');
    await expect.poll(() => box.inputValue()).toBe('https://yelp.com/biz/acme');
    await box.fill('https://yelp.com/biz/acme\n\nhttps://bbb.org/acme');
    await page.getByRole('button', { name: 'Save review URLs' }).click();
    await expect.poll(() => toasts(page)).toEqual([['Review URLs saved']]);
    expect(requestsTo('PATCH', '/v1/dashboard/settings')[0].json()).toEqual({
      extra_review_urls: ['https://yelp.com/biz/acme', 'https://bbb.org/acme'],
    });
  });
});

describe('weekly Google posts', () => {
  const connected = { integrations: { google_business: true }, token_grants_local_posts: true };

  it('disables every control but the first while weekly posts are off', async () => {
    serveReads({ record: connected });
    const { page } = await openReviews();
    const panel = page.locator('[data-weekly-posts]');
    await panel.getByText('No Google posts this week yet.', { exact: false }).waitFor();
    const disabled = (selector: string) =>
      panel.locator(selector).evaluateAll((nodes) => nodes.map((node) => (node as HTMLInputElement).disabled));
    expect(await disabled('[role="switch"]')).toEqual([false, true, true]);
    expect(await disabled('input, select')).toEqual([true, true, true]);
    expect(await panel.getByRole('button', { name: 'Draft this week' }).isDisabled()).toBe(true);
  });

  it('asks to sign in again when Google has not granted posting', async () => {
    serveReads({ record: { ...connected, token_grants_local_posts: false } });
    const { page } = await openReviews();
    await page.locator('[data-google-notice="reconnect"]').waitFor();
  });

  it('saves a cleared booking URL as null and an unchanged one not at all', async () => {
    serveReads({ record: connected, settings: { gbp_autopost_enabled: true, gbp_booking_url: 'https://book.test' } });
    harness.api.on('PATCH', '/v1/dashboard/settings', { json: {} });
    const { page } = await openReviews();
    const field = page.locator('input[name="gbp_booking_url"]');
    await expect.poll(() => field.inputValue()).toBe('https://book.test');
    await field.focus();
    await page.locator('select[name="gbp_autopost_hour"]').focus();
    expect(requestsTo('PATCH', '/v1/dashboard/settings')).toEqual([]);
    await field.fill('');
    await page.locator('select[name="gbp_autopost_hour"]').focus();
    await expect.poll(() => requestsTo('PATCH', '/v1/dashboard/settings').length).toBe(1);
    expect(requestsTo('PATCH', '/v1/dashboard/settings')[0].json()).toEqual({ gbp_booking_url: null });
  });

  it('approves an unedited post without changing its text, and says it was posted', async () => {
    serveReads({
      record: connected,
      settings: { gbp_autopost_enabled: true },
      posts: {
        json: { posts: [{ id: 'p2', status: 'draft', summary: 'Hello', generated_at: '2026-03-02T15:00:00Z' }] },
      },
    });
    harness.api.on('POST', `${POSTS}/p2/approve`, { json: { id: 'p2', status: 'published' } });
    const { page } = await openReviews();
    await page.locator('[data-google-post="p2"]').getByRole('button', { name: 'Approve and post' }).click();
    await expect
      .poll(() => toasts(page))
      .toEqual([['Posted to Google', "This listing now shows this week's What's New update."]]);
    expect(harness.api.requests.filter((request) => request.method === 'PATCH')).toEqual([]);
  });

  it('drafts this week, edits and approves a post, and tells a post Google did not take', async () => {
    let posts: Record<string, unknown>[] = [];
    serveReads({
      record: connected,
      settings: { gbp_autopost_enabled: true },
      posts: () => ({ json: { posts } }),
    });
    harness.api.on('POST', POSTS, () => {
      posts = [
        { id: 'p1', status: 'draft', period_key: '2026-W11', summary: 'Spring check', cta: 'book', word_count: 2 },
      ];
      return { json: { generated: 1 } };
    });
    harness.api.on('PATCH', `${POSTS}/p1`, { json: {} });
    harness.api.on('POST', `${POSTS}/p1/approve`, { json: { id: 'p1', status: 'failed', error_message: null } });
    const { page } = await openReviews();
    await page.getByRole('button', { name: 'Draft this week' }).click();
    const card = page.locator('[data-google-post="p1"]');
    await card.waitFor();
    expect(await toasts(page)).toEqual([
      ['Draft ready', 'Read it, edit if you want, then approve. Nothing posts until you do.'],
    ]);
    expect(await card.locator('[data-post-date]').textContent()).toBe('Google Business Profile · 2026-W11');
    expect(await card.locator('[data-cta]').textContent()).toBe('Book');
    expect(await card.locator('[data-avatar]').textContent()).toBe('A');
    await card.getByLabel('Post text').fill('Spring tune-up time');
    expect(await card.locator('[data-post-text]').textContent()).toBe('Spring tune-up time');
    await card.getByRole('button', { name: 'Approve and post' }).click();
    await expect.poll(() => requestsTo('POST', `${POSTS}/p1/approve`).length).toBe(1);
    expect(requestsTo('PATCH', `${POSTS}/p1`)[0].json()).toEqual({ summary: 'Spring tune-up time' });
    await expect
      .poll(() => toasts(page))
      .toContainEqual(["Google didn't take the post", 'Check the listing and try again.']);
  });
});
