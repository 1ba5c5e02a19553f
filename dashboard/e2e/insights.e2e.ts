import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { ApiReply } from './harness/fake-api';
import { useHarness } from './harness/harness';
import { bodiesOf, countOf, toastTitled } from './settings-screens';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const COMPETITORS = '/v1/dashboard/competitors';
const BRIEFS = '/v1/dashboard/competitor-briefs';

const JOES = { id: 'c1', name: 'Joe Rapid Rooter', website: 'http://127.0.0.1:9/', place_id: null };
const action = (title: string) => ({
  title,
  why: `Why ${title}`,
  effort: 'Low',
  href: '/dashboard/campaigns',
  cta: null,
});

const BRIEF = {
  id: 'b2',
  generated_at: '2025-03-04T15:00:00Z',
  summary: 'Joe cut prices',
  ratings_banner: '  One rating could not be read.  ',
  top_moves: [],
  competitor_notes: [
    {
      name: 'Joe',
      website: 'https://joes.example/',
      rating: 4.6,
      review_count: null,
      changes: [],
      unchecked: ['Pricing page'],
      actions: [action('A'), action('B')],
    },
    {
      name: 'Ann',
      website: 'https://ann.example',
      rating: 4.6,
      review_count: 212,
      changes: ['New coupon'],
      unchecked: [],
      actions: [action('C'), action('D')],
    },
  ],
};
const OLDER = {
  id: 'b1',
  generated_at: '2025-02-25T15:00:00Z',
  summary: 'Quiet week',
  top_moves: [action('Old move')],
  competitor_notes: [],
};

const screen = (page: Page) => page.locator('[data-screen="insights"]');

async function openInsights(
  options: { watch?: boolean; competitors?: ApiReply | (() => ApiReply); briefs?: ApiReply | (() => ApiReply) } = {},
) {
  const {
    watch = true,
    competitors = { json: { competitors: [JOES] } },
    briefs = { json: { briefs: [BRIEF, OLDER] } },
  } = options;
  serveSettings(harness, { client: { id: 'c1', name: 'Acme' }, settings: { competitor_watch_enabled: watch } });
  harness.api.on('GET', COMPETITORS, competitors);
  harness.api.on('GET', BRIEFS, briefs);
  const opened = await openDashboard(harness, '/dashboard/insights/', { shell: true, reducedMotion: true });
  await screen(opened.page).waitFor();
  return opened.page;
}

describe('the insights screen', () => {
  it('lists a competitor with its initials and address, and opens the newest brief by itself', async () => {
    const page = await openInsights();
    const row = page.locator('[data-competitor="c1"]');
    await row.waitFor();
    await expect.poll(() => row.locator('[data-avatar]').textContent()).toBe('JR');
    expect(await row.textContent()).toContain('127.0.0.1:9');
    expect(await page.getByRole('link', { name: 'Open campaigns' }).count()).toBe(1);
    const open = page.locator('[data-brief-open="b2"]');
    await open.waitFor();
    expect(await page.locator('[data-brief="b2"] button').first().textContent()).toContain('Mar 4, 2025');
    expect(await open.textContent()).toContain('One rating could not be read.');
    expect(
      await open
        .locator('[data-top-moves] [data-brief-action]')
        .evaluateAll((rows) => rows.map((r) => r.querySelector('.font-semibold')?.textContent)),
    ).toEqual(['A', 'B', 'C']);
    expect(await open.locator('[data-competitor-note="Joe"] [data-rating]').textContent()).toBe('4.6 stars');
    expect(await open.locator('[data-competitor-note="Ann"] [data-rating]').textContent()).toBe('4.6 · 212 reviews');
    expect(await open.locator('[data-competitor-note="Joe"]').textContent()).toContain('No changes spotted this week');
    expect(await open.locator('[data-competitor-note="Joe"]').textContent()).toContain("Couldn't check: Pricing page");
    expect(await open.locator('[data-competitor-note="Ann"] a').first().textContent()).toBe('ann.example');
  });

  it('opens one brief at a time and closes the open one on a click', async () => {
    const page = await openInsights();
    await page.locator('[data-brief-open="b2"]').waitFor();
    await page.locator('[data-brief="b1"] button').first().click();
    await page.locator('[data-brief-open="b1"]').waitFor();
    expect(await page.locator('[data-brief-open]').count()).toBe(1);
    await page.locator('[data-brief="b1"] button').first().click();
    await expect.poll(() => page.locator('[data-brief-open]').count()).toBe(0);
  });

  it('adds a competitor with trimmed fields and a blank place as null', async () => {
    let added = false;
    harness.api.on('POST', COMPETITORS, () => {
      added = true;
      return { json: { competitor: { id: 'c2' } } };
    });
    const page = await openInsights({
      competitors: () => ({
        json: { competitors: added ? [JOES, { id: 'c2', name: 'Ann', website: 'nope' }] : [JOES] },
      }),
    });
    await page.locator('input[name="name"]').fill('  Ann  ');
    await page.locator('input[name="website"]').fill('https://ann.example ');
    await page.getByRole('button', { name: 'Add competitor' }).click();
    await toastTitled(page, 'Competitor added');
    expect(bodiesOf(harness, 'POST', COMPETITORS)).toEqual([
      { name: 'Ann', website: 'https://ann.example', place_id: null },
    ]);
    await page.locator('[data-competitor="c2"]').waitFor();
    expect(await page.locator('input[name="name"]').inputValue()).toBe('');
    await page.getByRole('button', { name: 'Remove Ann' }).waitFor();
  });

  it('removes a competitor and names a failed generation', async () => {
    harness.api.on('DELETE', `${COMPETITORS}/c1`, { json: { ok: true } });
    harness.api.on('POST', `${BRIEFS}/generate`, { status: 502, json: { detail: 'Sites would not open' } });
    const page = await openInsights();
    await page.getByRole('button', { name: 'Remove Joe Rapid Rooter' }).click();
    await expect.poll(() => countOf(harness, 'DELETE', `${COMPETITORS}/c1`)).toBe(1);
    await page.getByRole('button', { name: 'Generate brief now' }).first().click();
    expect((await toastTitled(page, "Couldn't generate a brief")).description).toBe('Sites would not open');
  });

  it('with the watch off disables generating, and turning it on reads the settings again', async () => {
    harness.api.on('PATCH', '/v1/dashboard/settings', { json: {} });
    const page = await openInsights({ watch: false, briefs: { json: { briefs: [] } } });
    await page.getByRole('button', { name: 'Turn on competitor watch' }).waitFor();
    expect(await page.getByRole('button', { name: 'Generate brief now' }).isDisabled()).toBe(true);
    expect(await page.getByText('Watch is off').count()).toBe(2);
    serveSettings(harness, { client: { id: 'c1', name: 'Acme' }, settings: { competitor_watch_enabled: true } });
    await page.getByRole('button', { name: 'Turn on competitor watch' }).click();
    await toastTitled(page, 'Competitor watch is on');
    expect(bodiesOf(harness, 'PATCH', '/v1/dashboard/settings')).toEqual([{ competitor_watch_enabled: true }]);
    await page.getByText('No briefs yet').waitFor();
    expect(await page.getByRole('button', { name: 'Generate brief now' }).first().isDisabled()).toBe(false);
  });

  it('keeps the form usable when the list cannot be read', async () => {
    const page = await openInsights({
      competitors: { status: 500, json: { detail: 'down' } },
      briefs: { json: { briefs: [] } },
    });
    await page.getByText('Name a shop and their website.').first().waitFor();
    await page.getByText('Add a competitor to start').waitFor();
    expect(await page.locator('input[name="name"]').isEditable()).toBe(true);
  });
});
