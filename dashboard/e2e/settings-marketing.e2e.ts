import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { bodiesOf, openSettingsScreen, toastTitled } from './settings-screens';

const harness = useHarness();
const SETTINGS = '/v1/dashboard/settings';

describe('the competitor and seasonal screen', () => {
  it('saves each switch on its own, and a switch flipped during a save is shown but not sent', async () => {
    let release: () => void = () => {};
    const held = new Promise<void>((resolve) => {
      release = resolve;
    });
    harness.api.on('PATCH', SETTINGS, async () => {
      await held;
      return { json: {} };
    });
    const { page } = await openSettingsScreen(harness, 'marketing', {
      settings: { competitor_brief_email_enabled: true },
    });
    const watch = page.getByRole('switch', { name: 'Competitor watch' });
    const email = page.getByRole('switch', { name: 'Email me the weekly brief' });
    const seasonal = page.getByRole('switch', { name: 'Seasonal campaign drafts' });
    expect(await email.getAttribute('aria-checked')).toBe('true');
    expect(await page.getByRole('link', { name: /Open Insights/ }).getAttribute('href')).toMatch(
      /\/dashboard\/insights/,
    );

    await watch.click();
    await expect.poll(() => bodiesOf(harness, 'PATCH', SETTINGS).length).toBe(1);
    await seasonal.click();
    expect(await seasonal.getAttribute('aria-checked')).toBe('true');
    release();
    expect(await toastTitled(page, 'Saved')).toMatchObject({ kind: 'success' });
    expect(bodiesOf(harness, 'PATCH', SETTINGS)).toEqual([{ competitor_watch_enabled: true }]);
    expect(await seasonal.getAttribute('aria-checked')).toBe('true');
  });

  it('keeps the flipped position and names the error when a save fails', async () => {
    harness.api.on('PATCH', SETTINGS, { status: 400, json: { detail: 'Briefs are paused' } });
    const { page } = await openSettingsScreen(harness, 'marketing');
    const email = page.getByRole('switch', { name: 'Email me the weekly brief' });
    await email.click();
    expect(await toastTitled(page, "Couldn't save")).toMatchObject({ kind: 'error', description: 'Briefs are paused' });
    expect(await email.getAttribute('aria-checked')).toBe('true');
    expect(bodiesOf(harness, 'PATCH', SETTINGS)).toEqual([{ competitor_brief_email_enabled: true }]);
  });
});
