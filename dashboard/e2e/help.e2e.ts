import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { bodiesOf, toastTitled } from './settings-screens';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const ARTICLES = '/v1/dashboard/help/articles';
const START = new Date('2026-03-10T15:00:00Z');

const article = (slug: string, category: string, title: string) => ({
  slug,
  category,
  title,
  summary: `How ${title.toLowerCase()} works`,
  body: 'First paragraph.\n\nSecond paragraph.',
  href: '/dashboard/settings/business',
});

const ARTICLE_LIST = [
  article('hours', 'Business', 'Change your hours'),
  article('calls', 'Phone', 'Forward your calls'),
  article('holiday-hours', 'Business', 'Holiday hours'),
];

const listRequests = () =>
  harness.api.requests.filter((request) => request.method === 'GET' && request.path === ARTICLES);
const screen = (page: Page) => page.locator('[data-screen="help"]');

async function openHelp(route = '/dashboard/help/', options: { clock?: Date } = {}) {
  serveSettings(harness);
  harness.api.on('GET', ARTICLES, { json: { articles: ARTICLE_LIST } });
  const opened = await openDashboard(harness, route, { shell: true, reducedMotion: true, ...options });
  await screen(opened.page).waitFor();
  return opened.page;
}

describe('the help centre', () => {
  it('groups the articles by category in order of first appearance and names the window', async () => {
    const page = await openHelp();
    await page.locator('[data-help-category]').first().waitFor();
    expect(
      await page
        .locator('[data-help-category]')
        .evaluateAll((groups) => groups.map((g) => g.getAttribute('data-help-category'))),
    ).toEqual(['Business', 'Phone']);
    expect(await page.locator('[data-help-link="holiday-hours"]').getAttribute('href')).toMatch(
      /^\/dashboard\/help\/?\?article=holiday-hours$/,
    );
    await expect.poll(() => page.title()).toBe('Help · Ruvo');
  });

  it('sends one list request for the last text 300 ms after typing and keeps it in the address', async () => {
    const page = await openHelp('/dashboard/help/', { clock: START });
    await page.locator('[data-help-category]').first().waitFor();
    const box = page.getByRole('searchbox', { name: 'Search help articles' });
    await box.pressSequentially('hours');
    await box.press('Backspace');
    await page.clock.runFor(299);
    expect(listRequests().filter((request) => request.query.has('q'))).toEqual([]);
    await page.clock.runFor(2);
    await expect.poll(() => new URL(page.url()).searchParams.get('q')).toBe('hour');
    await expect.poll(() => listRequests().filter((request) => request.query.has('q')).length).toBe(1);
    expect(listRequests().at(-1)!.query.get('q')).toBe('hour');
    await expect.poll(() => page.locator('[data-help-link="hours"] mark').first().textContent()).toBe('hour');
  });

  it('answers a question and opens its article keeping other parameters and dropping q', async () => {
    harness.api.on('POST', '/v1/dashboard/help/ask', {
      json: { text: 'Open Business profile.\nThen Hours.', article: ARTICLE_LIST[0] },
    });
    harness.api.on('GET', `${ARTICLES}/hours`, { json: { article: ARTICLE_LIST[0] } });
    const page = await openHelp('/dashboard/help/?q=hour&tab=2');
    const ask = page.getByRole('button', { name: 'Ask', exact: true });
    expect(await ask.isDisabled()).toBe(true);
    await page.getByLabel('Ask the help centre').fill('  how do I change hours?  ');
    await ask.click();
    await page.locator('[data-help-answer]').waitFor();
    expect(bodiesOf(harness, 'POST', '/v1/dashboard/help/ask')).toEqual([{ q: 'how do I change hours?' }]);
    await page.getByRole('button', { name: 'Read the full article →' }).click();
    await page.locator('[data-help-article="hours"]').waitFor();
    const params = new URL(page.url()).searchParams;
    expect([...params]).toEqual([
      ['tab', '2'],
      ['article', 'hours'],
    ]);
    expect(await page.locator('[data-help-article] p.whitespace-pre-line').allTextContents()).toEqual([
      'First paragraph.',
      'Second paragraph.',
    ]);
    await page.getByRole('link', { name: 'All articles' }).click();
    await page.locator('[data-help-category]').first().waitFor();
  });

  it('says when an article is not there, and when asking fails', async () => {
    harness.api.on('GET', `${ARTICLES}/old%20one`, { status: 404, json: { detail: 'Not found' } });
    harness.api.on('POST', '/v1/dashboard/help/ask', { status: 503, json: { detail: 'Help is resting' } });
    const page = await openHelp('/dashboard/help/?article=old%20one');
    await page.getByText("That article isn't here").waitFor();
    expect(listRequests().length).toBe(0);
    await page.getByRole('link', { name: 'All articles' }).click();
    await page.getByLabel('Ask the help centre').fill('anything');
    await page.getByRole('button', { name: 'Ask', exact: true }).click();
    expect((await toastTitled(page, "Couldn't ask Help")).description).toBe('Help is resting');
  });

  it('shows its error when the list cannot be read', async () => {
    serveSettings(harness);
    harness.api.on('GET', ARTICLES, { status: 500, json: { detail: 'down' } });
    const { page } = await openDashboard(harness, '/dashboard/help/', { shell: true, reducedMotion: true });
    await page.getByText("Couldn't load Help").waitFor();
  });
});
