import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const REPORTS = '/v1/dashboard/reports';

const REPORT = {
  period_label: 'Mar 3 – Mar 9',
  recovered_cents: 152_000,
  investment_cents: 29_900,
  calls_caught: 14,
  jobs_booked: 9,
  follow_ups: 6,
  reviews_asked: 4,
  customers_reactivated: 2,
  messages_handled: 38,
  sparkline_cents: [12_000, 48_000, 152_000],
  comparison: {
    without_ruvo_cents: 50_160,
    with_ruvo_cents: 152_000,
    gain_cents: 101_840,
    roi_multiple: 5.1,
    weekly: [
      { without_ruvo_cents: 10_000, with_ruvo_cents: 30_000 },
      { without_ruvo_cents: 20_000, with_ruvo_cents: 60_000 },
    ],
  },
  since_signup: { days: 30, recovered_cents: 152_000, without_ruvo_cents: 50_160, investment_cents: 29_900 },
  conversion_by_objection: [{ objection: 'price', label: 'Price', conversations: 6, booked: 2, conversion_rate: 0.5 }],
};

const screen = (page: Page) => page.locator('[data-screen="reports"]');
const text = async (page: Page) => (await screen(page).textContent()) ?? '';
const figureOf = (page: Page, label: string) =>
  page.locator(`[data-figure="${label}"] [data-count-up]`).first().getAttribute('data-count-up');

async function openReports(reply: Parameters<typeof harness.api.on>[2] = { json: REPORT }) {
  harness.api.on('GET', REPORTS, reply);
  serveSettings(harness);
  const opened = await openDashboard(harness, '/dashboard/reports/', { shell: true, reducedMotion: true });
  await screen(opened.page).waitFor();
  return opened.page;
}

describe('the reports screen', () => {
  it('shows the header, the four figures and the hesitation bars', async () => {
    const page = await openReports();
    const shown = await text(page);
    expect(shown).toContain('How the shop is doing.');
    expect(shown).toContain('Mar 3 – Mar 9. Estimated from jobs booked');
    expect(await figureOf(page, 'Caught for you')).toBe('$1,520');
    expect(shown).toContain('$299 Ruvo bill this period');
    expect(await figureOf(page, 'Calls caught')).toBe('14');
    expect(await figureOf(page, 'Jobs booked')).toBe('9');
    expect(await figureOf(page, 'Messages handled')).toBe('38');
    expect(await page.getByRole('meter', { name: 'Price · 2 booked of 6' }).getAttribute('aria-valuenow')).toBe('50');
    expect(shown).not.toContain('What Ruvo is worth to you.');
  });

  it('opens the trend and the comparison with its badge, pill and weeks', async () => {
    const page = await openReports();
    await page.getByRole('button', { name: 'Trend and comparison' }).click();
    await page.locator('[data-comparison]').waitFor();
    expect(await figureOf(page, 'Follow-ups')).toBe('6');
    expect(await figureOf(page, 'Reactivated')).toBe('2');
    expect(await page.locator('[data-chart="recovery-trend"] [data-point]').count()).toBe(3);
    expect(await page.locator('[data-point="Week 3"] title').textContent()).toBe('Week 3 · Recovered: $1,520');
    expect(await page.locator('[data-roi-badge]').textContent()).toBe('5.1× returnon your subscription');
    expect(await page.locator('[data-gain-pill]').textContent()).toBe('+$1,018 this week');
    expect(
      await page.locator('[data-week]').evaluateAll((rows) => rows.map((row) => row.getAttribute('data-week'))),
    ).toEqual(['W1', 'W2']);
    expect(await text(page)).toContain("Since signup (30 days) you've kept $1,018 you would have lost without Ruvo.");
  });

  it('leaves out the badge, the pill and a one-week trend, and says when no reasons are tagged', async () => {
    const page = await openReports({
      json: {
        ...REPORT,
        period_label: undefined,
        sparkline_cents: [5_000],
        comparison: { ...REPORT.comparison, roi_multiple: 0, gain_cents: 0 },
        conversion_by_objection: undefined,
      },
    });
    expect(await text(page)).toContain('No reasons tagged yet.');
    await page.getByRole('button', { name: 'Trend and comparison' }).click();
    await page.locator('[data-comparison]').waitFor();
    expect(await page.locator('[data-chart="recovery-trend"]').count()).toBe(0);
    expect(await page.locator('[data-roi-badge]').count()).toBe(0);
    expect(await page.locator('[data-gain-pill]').count()).toBe(0);
  });

  it('shows its error and loads again on Try again', async () => {
    let calls = 0;
    const page = await openReports(() =>
      ++calls === 1 ? { status: 500, json: { detail: 'down' } } : { json: REPORT },
    );
    await page.getByText("Couldn't load reports").waitFor();
    await page.getByRole('button', { name: 'Try again' }).click();
    await page.getByText('How the shop is doing.').waitFor();
    expect(await figureOf(page, 'Jobs booked')).toBe('9');
  });

  it('says the reports are not ready when the service has none', async () => {
    const page = await openReports({ json: null });
    await page.getByText("Reports aren't ready yet.").waitFor();
  });
});
