import type { BrowserContext } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { copiedTexts, installFakeClipboard } from './fake-clipboard';
import { useHarness } from './harness/harness';
import { openSettingsScreen, toastTitled } from './settings-screens';

const harness = useHarness();
const LINK = 'https://ruvo.ai/r/abc12345';

/** The page's share sheet: none, or one that records what it was asked to share. */
const shareSheet = (context: BrowserContext, present: boolean) =>
  context.addInitScript((offered: boolean) => {
    const shared: unknown[] = [];
    (window as unknown as { shared: unknown[] }).shared = shared;
    Object.defineProperty(navigator, 'share', {
      configurable: true,
      value: offered ? async (data: unknown) => void shared.push(data) : undefined,
    });
  }, present);

async function openRefer(overview: unknown, { share = false, refuseClipboard = false } = {}) {
  harness.api.on('GET', '/v1/dashboard/referrals', { json: overview });
  return openSettingsScreen(harness, 'refer', {
    prepare: async (context) => {
      await installFakeClipboard(context, { refuse: refuseClipboard });
      await shareSheet(context, share);
    },
  });
}

const figures = (page: import('playwright-core').Page) =>
  page.$$eval('[data-figure]', (nodes) =>
    nodes.map((node) => [node.getAttribute('data-figure'), node.querySelector('dd')?.textContent]),
  );

describe('the referral screen', () => {
  it('shows the link and the figures grouped, and copies the link', async () => {
    const { page } = await openRefer({
      link: { url: LINK },
      stats: { clicks: 1234, signed_up: 3, credited: 2, reversed: 0 },
    });
    expect(await page.locator('[data-referral-link]').textContent()).toBe(LINK);
    expect(await figures(page)).toEqual([
      ['Free months earned', '2'],
      ['Pending', '3'],
      ['Clicks', '1,234'],
      ['Reversed', '0'],
    ]);
    await page.getByText('2 credited after first payment').waitFor();
    await page.getByRole('button', { name: 'Copy' }).click();
    await page.getByRole('button', { name: 'Copied' }).waitFor();
    expect(await toastTitled(page, 'Referral link copied')).toMatchObject({ kind: 'success' });
    expect(await copiedTexts(page)).toEqual([LINK]);
  });

  it('copies on Share without a share sheet, and hands the link to one that is there', async () => {
    const without = await openRefer({ link: { url: LINK } });
    await without.page.getByRole('button', { name: 'Share' }).click();
    await toastTitled(without.page, 'Referral link copied');
    expect(await copiedTexts(without.page)).toEqual([LINK]);

    const withSheet = await openRefer({ link: { url: LINK } }, { share: true });
    await withSheet.page.getByRole('button', { name: 'Share' }).click();
    await expect
      .poll(() => withSheet.page.evaluate(() => (window as unknown as { shared: unknown[] }).shared))
      .toEqual([
        {
          title: 'Try Ruvo — they pick up every call',
          text: 'Ruvo answers every call, books appointments, and follows up automatically. Try it.',
          url: LINK,
        },
      ]);
    expect(await copiedTexts(withSheet.page)).toEqual([]);
  });

  it('says when the link is not there yet, shows zeros without stats, and reports a refused copy', async () => {
    const { page } = await openRefer({});
    await page.getByText('Your referral link will appear here once your workspace is fully provisioned.').waitFor();
    expect((await figures(page)).map(([, value]) => value)).toEqual(['0', '0', '0', '0']);
    await page.getByText('0 credited after first payment').waitFor();

    const refused = await openRefer({ link: { url: LINK } }, { refuseClipboard: true });
    await refused.page.getByRole('button', { name: 'Copy' }).click();
    expect(await toastTitled(refused.page, "Couldn't copy")).toMatchObject({
      description: 'Long-press the link to copy manually.',
    });
  });
});
