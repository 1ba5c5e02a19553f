import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { FINISHED_TOUR, openDashboard, serveSettings, TOUR_KEY } from './signed-in';

const harness = useHarness();

const NEW_TOUR = { [TOUR_KEY]: '{}' };
const popover = (page: Page) => page.locator('.driver-popover');
const progress = (page: Page) => page.locator('.driver-popover-progress-text').textContent();
const tourRecord = (page: Page) =>
  page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? 'null'), TOUR_KEY) as Promise<Record<string, unknown>>;

describe('the guided tour', () => {
  it('greets a new user, counts "3 of 10" and ends with "Got it" as completed', async () => {
    serveSettings(harness);
    const { page } = await openDashboard(harness, '/dashboard/', { shell: true, storage: NEW_TOUR });
    await popover(page).waitFor();
    expect(await progress(page)).toBe('1 of 10');
    expect(await popover(page).locator('.ruvo-tour-eyebrow').textContent()).toBe('Hi, Acme');
    expect(await popover(page).locator('.driver-popover-title').textContent()).toBe("Let's show you around.");
    const next = page.locator('.driver-popover-next-btn');
    await next.click();
    await next.click();
    await expect.poll(() => progress(page)).toBe('3 of 10');
    expect(await popover(page).locator('.ruvo-tour-eyebrow').textContent()).toBe('Customers remember you');
    await page.locator('.driver-popover-prev-btn').click();
    await expect.poll(() => progress(page)).toBe('2 of 10');
    for (let step = 2; step < 10; step += 1) {
      await next.click();
      await expect.poll(() => progress(page)).toBe(`${step + 1} of 10`);
      if (step + 1 === 9) {
        expect(await popover(page).locator('.driver-popover-description').textContent()).toContain('support@ruvo.ai');
      }
    }
    expect(await next.textContent()).toBe('Got it');
    await next.click();
    await popover(page).waitFor({ state: 'detached' });
    const record = await tourRecord(page);
    expect(typeof record.completed_at).toBe('string');
    expect(record.skipped_at).toBeUndefined();
  });

  it('pauses at the next step on a step button, goes there, and resumes after a reload', async () => {
    serveSettings(harness);
    const { page } = await openDashboard(harness, '/dashboard/', { shell: true, storage: NEW_TOUR });
    await popover(page).waitFor();
    await page.locator('.driver-popover-next-btn').click();
    await expect.poll(() => progress(page)).toBe('2 of 10');
    await popover(page).getByRole('button', { name: 'Open Conversations' }).click();
    await page.waitForURL('**/dashboard/conversations/');
    await popover(page).waitFor({ state: 'detached' });
    expect(await tourRecord(page)).toEqual({ pause_step_idx: 2 });
    await page.reload();
    await popover(page).waitFor();
    expect(await progress(page)).toBe('3 of 10');
  });

  it('is skipped by Escape and stays away after a reload', async () => {
    serveSettings(harness);
    const { page } = await openDashboard(harness, '/dashboard/', { shell: true, storage: NEW_TOUR });
    await popover(page).waitFor();
    await page.keyboard.press('Escape');
    await popover(page).waitFor({ state: 'detached' });
    expect(typeof (await tourRecord(page)).skipped_at).toBe('string');
    await page.reload();
    await page.locator('[data-dashboard-shell]').waitFor();
    expect(await popover(page).count()).toBe(0);
  });

  it('shows a client name with markup as text', async () => {
    serveSettings(harness, {
      client: { id: 'c1', name: '<img src=x onerror="window.hacked=1">Acme' },
      settings: {},
    });
    const { page } = await openDashboard(harness, '/dashboard/', { shell: true, storage: NEW_TOUR });
    await popover(page).waitFor();
    expect(await popover(page).locator('.ruvo-tour-eyebrow').textContent()).toBe(
      'Hi, <img src=x onerror="window.hacked=1">Acme',
    );
    expect(await popover(page).locator('img').count()).toBe(0);
    expect(await page.evaluate(() => (window as unknown as { hacked?: number }).hacked)).toBeUndefined();
  });

  it('is replayed from the settings hub without losing the completion time', async () => {
    serveSettings(harness);
    const { page } = await openDashboard(harness, '/dashboard/settings/', { shell: true });
    await page.getByRole('button', { name: 'Replay welcome tour' }).click();
    await popover(page).waitFor();
    expect(await progress(page)).toBe('1 of 10');
    const record = await tourRecord(page);
    expect(record.completed_at).toBe(JSON.parse(FINISHED_TOUR).completed_at);
    expect(typeof record.replayed_at).toBe('string');
  });
});
