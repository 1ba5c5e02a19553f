import { describe, expect, it } from 'vitest';
import { KIT_PREFIX, useHarness } from './harness/harness';
import { forwardApi } from './signed-in';

const harness = useHarness();

describe('maps', () => {
  it('draws pins on answered tiles, with popups as text', async () => {
    harness.api.on('GET', '/v1/dashboard/byo-number', { json: { verified: false, pending: false } });
    harness.api.on('GET', '/v1/dashboard/settings', { json: { settings: { service_area_lat: 39.7 } } });
    const { page } = await harness.open(`${KIT_PREFIX}?forms`, {
      prepare: (context) => forwardApi(context, harness.api.base),
    });
    const map = page.locator('[data-appointment-map]');
    await map.locator('.ruvo-map-pin').first().waitFor();
    expect(await map.locator('h2').textContent()).toBe('Route this week');
    expect(await map.getByText('1 appointment mapped').count()).toBe(1);
    // The appointment whose latitude came as text is not drawn.
    expect(await map.locator('.ruvo-map-pin').count()).toBe(1);
    expect(await map.locator('.leaflet-control-attribution a').allTextContents()).toEqual(['OpenStreetMap']);
    await expect.poll(() => harness.tiles.length).toBeGreaterThan(0);
    // The appointments' map at zoom 11 around its pin, the leads' map at 10 on the fixed city.
    const tileRule = /^https:\/\/[abc]\.tile\.openstreetmap\.org\/(\d+)\/\d+\/\d+\.png$/;
    expect(harness.tiles.every((url) => tileRule.test(url))).toBe(true);
    await expect.poll(() => harness.tiles.some((url) => url.match(tileRule)?.[1] === '11')).toBe(true);

    await map.locator('.ruvo-map-pin').first().click();
    const popup = map.locator('.ruvo-map-popup');
    await popup.waitFor();
    expect(await popup.locator('strong').textContent()).toBe(
      '<img src=x onerror="window.kitLog.push(\'markup ran\')">Ann · Leak repair',
    );
    expect(await popup.locator('img').count()).toBe(0);
    expect(await popup.locator('div').allTextContents()).toEqual([
      '1 Main St',
      'Tue 3:30 PM',
      'Est. value $250',
      'No-show risk 40%',
    ]);
    expect(await page.evaluate(() => window.kitLog)).toEqual([]);

    const leads = page.locator('[data-lead-map]');
    expect(await leads.getByText('These leads have no coordinates yet.').count()).toBe(1);
    expect(await leads.locator('.ruvo-map-pin').count()).toBe(0);
  });
});
