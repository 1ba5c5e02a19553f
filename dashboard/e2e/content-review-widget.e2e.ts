import { describe, expect, it } from 'vitest';
import {
  D,
  DISCONNECTED_WORDPRESS,
  hubRecord,
  openWebsite,
  requestsTo,
  serveWebsite,
  toastTexts,
  widgetReview,
  type WebsiteReads,
} from './content-sections';
import { useHarness } from './harness/harness';

const harness = useHarness();
const SETTINGS_PATH = `${D}/content/reviews/settings`;

function serveWidget(reads: WebsiteReads = {}, storedSettings: Record<string, unknown> = {}) {
  serveWebsite(harness, {
    hub: hubRecord({ review_widget: { settings: storedSettings } }),
    ...reads,
  });
  harness.api.on('PATCH', SETTINGS_PATH, (request) => ({ json: request.json() }));
}

const section = (page: import('playwright-core').Page) => page.locator('[data-section="review-widget"]');
const settingsPatches = () => requestsTo(harness, 'PATCH', SETTINGS_PATH).map((request) => request.json());

describe('the review widget preview and look', () => {
  it('shows only visible reviews at or above the star filter, and reads stored settings into their ranges', async () => {
    serveWidget(
      {
        reviews: [
          widgetReview('a', { rating: 5 }),
          widgetReview('b', { rating: 3 }),
          widgetReview('c', { visible: false }),
        ],
      },
      { min_rating: 4, max_reviews: 80, accent_color: 'blue' },
    );
    const { page } = await openWebsite(harness, 'review-widget');
    const preview = section(page).locator('[data-widget-preview]');
    await expect.poll(() => preview.locator('[data-preview-review]').count()).toBe(1);
    expect(await preview.locator('[data-aggregate]').innerText()).toContain('5.0 · 1 review');
    expect(await section(page).getByLabel('Max reviews shown').inputValue()).toBe('20');
    expect(await section(page).getByText('Up to 50').count()).toBe(1);
    expect(await section(page).getByText('#0a84ff').count()).toBe(1);
    expect(await section(page).getByText('4+ only').count()).toBe(1);
  });

  it('saves a slider once, 280 ms after its last movement', async () => {
    serveWidget({ reviews: [widgetReview('a')] });
    const { page } = await openWebsite(harness, 'review-widget', { clock: new Date('2026-03-10T15:00:00Z') });
    const stars = section(page).getByLabel('Minimum stars');
    await stars.fill('3');
    await page.clock.runFor(200);
    await stars.fill('5');
    await page.clock.runFor(279);
    expect(settingsPatches()).toEqual([]);
    await page.clock.runFor(2);
    await expect.poll(() => settingsPatches().length).toBe(1);
    expect(settingsPatches()[0]).toMatchObject({ min_rating: 5, max_reviews: 25, layout: 'carousel' });
    expect(await section(page).getByText('5+ only').count()).toBe(1);
  });

  it('saves a layout at once, and the badge layout shows only the stars line', async () => {
    serveWidget({ reviews: [widgetReview('a')] });
    const { page } = await openWebsite(harness, 'review-widget');
    await section(page).getByRole('button', { name: 'badge' }).click();
    await expect.poll(() => settingsPatches().length).toBe(1);
    expect(settingsPatches()[0]).toMatchObject({ layout: 'badge' });
    const preview = section(page).locator('[data-widget-preview]');
    expect(await preview.getAttribute('data-layout')).toBe('badge');
    expect(await preview.locator('[data-preview-review]').count()).toBe(0);
  });

  it('keeps the owner’s setting and says so when a save fails', async () => {
    serveWidget({ reviews: [] });
    harness.api.on('PATCH', SETTINGS_PATH, { status: 400, json: { detail: 'Colour refused' } });
    const { page } = await openWebsite(harness, 'review-widget');
    await section(page).getByRole('button', { name: 'dark' }).click();
    await expect.poll(() => toastTexts(page)).toContainEqual(["Couldn't save widget settings", 'Colour refused']);
    expect(await section(page).locator('[data-widget-preview]').getAttribute('data-theme')).toBe('dark');
  });
});

describe('the reviews on the widget', () => {
  it('moving the first card up keeps the order but sends every id', async () => {
    serveWidget({ reviews: [widgetReview('a'), widgetReview('b'), widgetReview('c')] });
    harness.api.on('POST', `${D}/content/reviews/reorder`, { json: {} });
    const { page } = await openWebsite(harness, 'review-widget');
    const first = section(page).locator('[data-review-card="a"]');
    await first.getByRole('button', { name: 'Move review up' }).click();
    await expect.poll(() => requestsTo(harness, 'POST', `${D}/content/reviews/reorder`).length).toBe(1);
    expect(requestsTo(harness, 'POST', `${D}/content/reviews/reorder`)[0]!.json()).toEqual({
      review_ids: ['a', 'b', 'c'],
    });
    await section(page).locator('[data-review-card="b"]').getByRole('button', { name: 'Move review down' }).click();
    await expect.poll(() => requestsTo(harness, 'POST', `${D}/content/reviews/reorder`).length).toBe(2);
    expect(requestsTo(harness, 'POST', `${D}/content/reviews/reorder`)[1]!.json()).toEqual({
      review_ids: ['a', 'c', 'b'],
    });
  });

  it('an inbox review already on the widget shows hidden, and switching it on changes the widget copy', async () => {
    serveWidget({
      reviews: [widgetReview('g1', { visible: false, source: 'google' })],
      inbox: {
        reviews: [widgetReview('g1', { source: 'google' }), widgetReview('g2', { source: 'google' })],
        google_connected: true,
      },
    });
    harness.api.on('PATCH', `${D}/content/reviews/g1`, { json: widgetReview('g1') });
    harness.api.on('POST', `${D}/content/reviews`, { json: widgetReview('rv-1') });
    const { page } = await openWebsite(harness, 'review-widget');
    const first = section(page).locator('[data-review-card="g1"]');
    await first.getByRole('switch', { name: 'Hidden from widget' }).click();
    await expect.poll(() => requestsTo(harness, 'PATCH', `${D}/content/reviews/g1`).length).toBe(1);
    expect(requestsTo(harness, 'PATCH', `${D}/content/reviews/g1`)[0]!.json()).toEqual({ visible: true });
    const inboxOnly = section(page).locator('[data-review-card="g2"]');
    expect(await inboxOnly.getByRole('button', { name: 'Delete' }).count()).toBe(0);
    await inboxOnly.getByRole('switch', { name: 'Hidden from widget' }).click();
    await expect.poll(() => requestsTo(harness, 'POST', `${D}/content/reviews`).length).toBe(1);
    expect(requestsTo(harness, 'POST', `${D}/content/reviews`)[0]!.json()).toEqual({
      reviewer_name: 'Customer g2',
      rating: 5,
      text: 'Review g2',
    });
  });

  it('deletes a review with an undo that puts it back', async () => {
    serveWidget({ reviews: [widgetReview('a', { rating: 4 })] });
    harness.api.on('DELETE', `${D}/content/reviews/a`, { json: { ok: true, id: 'a' } });
    harness.api.on('POST', `${D}/content/reviews`, { json: widgetReview('rv-2') });
    const { page } = await openWebsite(harness, 'review-widget');
    await section(page).locator('[data-review-card="a"]').getByRole('button', { name: 'Delete' }).click();
    await expect.poll(() => toastTexts(page)).toContainEqual(['Review removed', 'It is no longer on the widget.']);
    await page.locator('[data-toast-region]').getByRole('button', { name: 'Undo' }).click();
    await expect.poll(() => requestsTo(harness, 'POST', `${D}/content/reviews`).length).toBe(1);
    expect(requestsTo(harness, 'POST', `${D}/content/reviews`)[0]!.json()).toEqual({
      reviewer_name: 'Customer a',
      rating: 4,
      text: 'Review a',
    });
    await expect.poll(() => toastTexts(page)).toContainEqual(['Review restored']);
  });

  it('adds a testimonial only with a name and a text, trimmed', async () => {
    serveWidget({ reviews: [] });
    harness.api.on('POST', `${D}/content/reviews`, { json: widgetReview('rv-3') });
    const { page } = await openWebsite(harness, 'review-widget');
    await section(page).getByRole('button', { name: 'Add testimonial', exact: true }).click();
    const dialog = page.getByRole('dialog', { name: 'Add a testimonial' });
    await dialog.getByLabel('Customer name').fill('  Ana  ');
    await dialog.getByRole('button', { name: 'Add testimonial' }).click();
    await expect.poll(() => toastTexts(page)).toContainEqual(['Name and review are required']);
    await dialog.getByRole('button', { name: '4 stars' }).click();
    await dialog.getByLabel('What they said').fill(' Fixed our sink fast. ');
    await dialog.getByRole('button', { name: 'Add testimonial' }).click();
    await expect.poll(() => requestsTo(harness, 'POST', `${D}/content/reviews`).length).toBe(1);
    expect(requestsTo(harness, 'POST', `${D}/content/reviews`)[0]!.json()).toEqual({
      reviewer_name: 'Ana',
      rating: 4,
      text: 'Fixed our sink fast.',
    });
    await expect.poll(() => toastTexts(page)).toContainEqual(['Testimonial added']);
    await dialog.waitFor({ state: 'detached' });
  });

  it('says why the Google connection did not start', async () => {
    serveWidget({ reviews: [widgetReview('a')] });
    harness.api.on('POST', `${D}/integrations/google_business/connect`, {
      status: 502,
      json: { detail: 'Google is down' },
    });
    const { page } = await openWebsite(harness, 'review-widget');
    await section(page).getByText('Incoming Google reviews appear here after you').waitFor();
    await section(page).getByRole('button', { name: 'connect Google Business Profile' }).click();
    await expect.poll(() => toastTexts(page)).toContainEqual(['Connect failed', 'Google is down']);
  });

  it('without reviews or Google offers the connection, which says when Google is not set up yet', async () => {
    serveWidget({
      reviews: [],
      inbox: null,
      record: { client: { id: 'c1' }, settings: {}, oauth_setup_needed: ['google_business'] },
    });
    const { page } = await openWebsite(harness, 'review-widget');
    await section(page).getByText('Show real reviews on your site').waitFor();
    await section(page).getByRole('button', { name: 'Connect Google Business Profile' }).click();
    await expect
      .poll(() => toastTexts(page))
      .toContainEqual(['Coming soon', 'Set Google OAuth on the brain, then try again.']);
  });
});

describe('putting the widget on a site', () => {
  it('adds the reviews block to the Ruvo-built site and then says it is saved for it', async () => {
    serveWidget({ reviews: [] });
    const { page } = await openWebsite(harness, 'review-widget');
    await section(page).getByRole('button', { name: 'Add to your Ruvo site' }).click();
    await expect.poll(() => settingsPatches().length).toBe(1);
    expect(settingsPatches()[0]).toMatchObject({ installed_on_ruvo_site: true });
    await expect
      .poll(() => toastTexts(page))
      .toContainEqual(['Ready for your Ruvo site', 'Build your site above, then download or publish it.']);
    await section(page).getByRole('button', { name: 'Saved for your Ruvo site' }).waitFor();
  });

  it('shows the still poster instead of the video when motion is reduced', async () => {
    serveWidget({ reviews: [] });
    const { page } = await openWebsite(harness, 'review-widget', { reducedMotion: true });
    await section(page).getByRole('button', { name: 'WordPress' }).click();
    const poster = section(page).getByRole('img', { name: 'How to add reviews on wordpress' });
    expect(await poster.getAttribute('src')).toBe('/guides/review-widget/wordpress-poster.png');
    expect(await section(page).getByText('Static steps — motion is off.').count()).toBe(1);
    expect(await section(page).locator('video').count()).toBe(0);
    expect(await section(page).getByRole('button', { name: 'Connect WordPress' }).count()).toBe(1);
  });

  it('connects WordPress, then pushes the reviews page and links its draft', async () => {
    let link: Record<string, unknown> = { ...DISCONNECTED_WORDPRESS };
    serveWidget({ reviews: [] });
    harness.api.on('GET', `${D}/content/website/wordpress`, () => ({ json: link }));
    harness.api.on('POST', `${D}/content/website/wordpress/connect`, (request) => {
      link = { ...link, connected: true, site_url: (request.json() as { site_url: string }).site_url };
      return { json: link };
    });
    harness.api.on('POST', `${D}/content/website/wordpress/push-reviews`, () => {
      link = { ...link, reviews_edit_link: 'https://shop.test/wp-admin/post.php?post=101&action=edit' };
      return { json: link };
    });
    const { page } = await openWebsite(harness, 'review-widget');
    await section(page).getByRole('button', { name: 'WordPress' }).click();
    await section(page).getByLabel('Site URL').fill('https://shop.test');
    await section(page).getByLabel('WordPress username').fill('owner');
    await section(page).getByLabel('Application password').fill('abcd efgh');
    await section(page).getByRole('button', { name: 'Connect WordPress' }).click();
    await section(page).getByText('Connected to https://shop.test.').waitFor();
    expect(requestsTo(harness, 'POST', `${D}/content/website/wordpress/connect`)[0]!.json()).toEqual({
      site_url: 'https://shop.test',
      username: 'owner',
      application_password: 'abcd efgh',
    });
    await section(page).getByRole('button', { name: 'Add reviews to WordPress' }).click();
    await expect.poll(() => toastTexts(page)).toContainEqual(['Reviews draft added to WordPress']);
    expect(await section(page).getByRole('link', { name: 'Open the WordPress draft' }).getAttribute('href')).toBe(
      'https://shop.test/wp-admin/post.php?post=101&action=edit',
    );
  });

  it('copies the share link for Wix', async () => {
    serveWidget({ reviews: [] });
    const { page } = await openWebsite(harness, 'review-widget');
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await section(page).getByRole('button', { name: 'Wix' }).click();
    expect(await section(page).getByText('Official help for this step').count()).toBe(1);
    await section(page).getByRole('button', { name: 'Advanced' }).click();
    await section(page).getByRole('button', { name: 'Copy link' }).click();
    await expect.poll(() => toastTexts(page)).toContainEqual(['Share link copied']);
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(
      'https://api.test/v1/public/reviews/widget-c1/embed',
    );
  });

  it('sends the instructions to the web person and clears the address', async () => {
    serveWidget({ reviews: [] });
    harness.api.on('POST', `${D}/content/reviews/send-instructions`, { json: { sent: true, to: 'web@shop.test' } });
    const { page } = await openWebsite(harness, 'review-widget');
    await section(page).getByRole('button', { name: 'Other' }).click();
    await section(page).getByLabel('Web person email').fill('web@shop.test');
    await section(page).getByLabel('Their name (optional)').fill('Sam');
    await section(page).getByRole('button', { name: 'Send setup instructions to my web person' }).click();
    await expect
      .poll(() => toastTexts(page))
      .toContainEqual(['Instructions sent', 'Sent to web@shop.test. The technical snippet is only in that email.']);
    expect(requestsTo(harness, 'POST', `${D}/content/reviews/send-instructions`)[0]!.json()).toEqual({
      email: 'web@shop.test',
      recipient_name: 'Sam',
    });
    expect(await section(page).getByLabel('Web person email').inputValue()).toBe('');
  });
});

describe('the review widget on the offline back end', () => {
  it('adds a testimonial that shows on the widget and in the preview', async () => {
    const { page } = await openWebsite(harness, 'review-widget', { storage: { 'ruvo-force-offline': '1' } });
    await section(page).getByText('Show real reviews on your site').waitFor();
    await section(page).getByRole('button', { name: 'Add testimonial', exact: true }).click();
    const dialog = page.getByRole('dialog', { name: 'Add a testimonial' });
    await dialog.getByLabel('Customer name').fill('Ana Lopez');
    await dialog.getByLabel('What they said').fill('Fixed our sink fast.');
    await dialog.getByRole('button', { name: 'Add testimonial' }).click();
    const card = section(page).locator('[data-review-card]');
    await card.getByText('Ana Lopez').waitFor();
    expect(await card.getByText('Your site').count()).toBe(1);
    await section(page).locator('[data-preview-review]').getByText('Fixed our sink fast.').waitFor();
    expect(await section(page).locator('[data-aggregate]').innerText()).toContain('5.0 · 1 review');
  });
});
