import { describe, expect, it } from 'vitest';
import { KIT_PREFIX, useHarness } from './harness/harness';

const harness = useHarness();

describe('an outside link opened in a browser', () => {
  it('opens in a new window that gets no referrer and has no way back to the dashboard', async () => {
    harness.api.on('GET', '/landing', {
      // An icon of its own, so the browser asks the fake service for nothing but the page.
      body: '<!DOCTYPE html><title>Landing</title><link rel="icon" href="data:,">',
      headers: { 'Content-Type': 'text/html' },
    });
    const { page, context } = await harness.open(KIT_PREFIX);
    const target = `${harness.api.base}/landing?from=kit`;
    const [opened] = await Promise.all([
      context.waitForEvent('page'),
      page.evaluate((url) => window.kitOpenExternalUrl(url), target),
    ]);
    await opened.waitForURL(target);
    const visits = harness.api.requests.filter((request) => request.path === '/landing');
    expect(visits).toHaveLength(1);
    expect(visits[0]!.headers.referer).toBeUndefined();
    expect(await opened.evaluate(() => [document.referrer, window.opener === null])).toEqual(['', true]);
    expect(new URL(page.url()).pathname).toBe(KIT_PREFIX);
  });
});
