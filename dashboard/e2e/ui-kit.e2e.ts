import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { KIT_PREFIX, useHarness } from './harness/harness';

const harness = useHarness();
const START = new Date('2026-03-10T15:00:00Z');

const openToasts = (page: Page) =>
  page.$$eval('[data-toast-region] [role="status"][data-state="open"]', (nodes) =>
    nodes.map((node) => node.querySelector('p')?.textContent ?? ''),
  );

const active = (page: Page) =>
  page.evaluate(() => {
    const element = document.activeElement as HTMLElement | null;
    return element?.getAttribute('aria-label') || element?.textContent?.trim() || element?.tagName || null;
  });

describe('toasts', () => {
  it('keeps a toast with an action for 8 s and one without for 5 s, newest last', async () => {
    const { page } = await harness.open(KIT_PREFIX, { clock: START });
    await page.getByRole('button', { name: 'Plain toast' }).click();
    await page.getByRole('button', { name: 'Action toast' }).click();
    expect(await openToasts(page)).toEqual(['Saved', 'Draft ready']);

    await page.clock.runFor(4_900);
    expect(await openToasts(page)).toEqual(['Saved', 'Draft ready']);
    await page.clock.runFor(200);
    expect(await openToasts(page)).toEqual(['Draft ready']);
    await page.clock.runFor(2_800);
    expect(await openToasts(page)).toEqual(['Draft ready']);
    await page.clock.runFor(200);
    expect(await openToasts(page)).toEqual([]);
  });

  it('removes a toast at once on Dismiss, and after running its action', async () => {
    const { page } = await harness.open(KIT_PREFIX, { clock: START });
    await page.getByRole('button', { name: 'Plain toast' }).click();
    await page.getByRole('button', { name: 'Action toast' }).click();
    await page.getByRole('button', { name: 'Dismiss' }).first().click();
    expect(await openToasts(page)).toEqual(['Draft ready']);
    await page.getByRole('button', { name: 'Open', exact: true }).click();
    expect(await openToasts(page)).toEqual([]);
    expect(await page.evaluate(() => window.kitLog)).toEqual(['action']);
  });

  it('shows every toast pushed, in a polite live region above dialogs', async () => {
    const { page } = await harness.open(KIT_PREFIX, { clock: START });
    for (let i = 0; i < 7; i += 1) await page.getByRole('button', { name: 'Plain toast' }).click();
    expect(await openToasts(page)).toHaveLength(7);
    const region = await page.$eval('[data-toast-region]', (node) => ({
      live: node.getAttribute('aria-live'),
      position: getComputedStyle(node).position,
      layer: Number(getComputedStyle(node).zIndex),
      modalLayer: Number(getComputedStyle(document.documentElement).getPropertyValue('--z-modal')),
    }));
    expect(region.live).toBe('polite');
    expect(region.position).toBe('fixed');
    expect(region.layer).toBeGreaterThan(region.modalLayer);
  });
});

describe('modal dialog', () => {
  const scrollY = (page: Page) => page.evaluate(() => window.scrollY);

  it('traps the focus, skipping ignored elements, and closes on Escape giving focus and scrolling back', async () => {
    const { page } = await harness.open(KIT_PREFIX);
    const opener = page.getByRole('button', { name: 'Open dialog' });
    await opener.focus();
    await page.keyboard.press('Enter');
    const dialog = page.getByRole('dialog', { name: 'Edit greeting' });
    expect(await dialog.getAttribute('aria-modal')).toBe('true');
    expect(await page.getByRole('dialog', { description: 'Callers hear this first.' }).count()).toBe(1);

    expect(await active(page)).toBe('Close dialog');
    const forward: (string | null)[] = [];
    for (let i = 0; i < 4; i += 1) {
      await page.keyboard.press('Tab');
      forward.push(await active(page));
    }
    expect(forward).toEqual(['Greeting', 'Save greeting', 'Close dialog', 'Greeting']);
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    expect(await active(page)).toBe('Save greeting');

    expect(await page.evaluate(() => document.body.style.overflow)).toBe('hidden');
    await page.mouse.move(640, 40);
    await page.mouse.wheel(0, 800);
    await page.waitForTimeout(200);
    expect(await scrollY(page)).toBe(0);

    await page.keyboard.press('Escape');
    expect(await dialog.count()).toBe(0);
    expect(await active(page)).toBe('Open dialog');
    expect(await page.evaluate(() => document.body.style.overflow)).toBe('');
    await page.mouse.wheel(0, 800);
    await expect.poll(() => scrollY(page)).toBeGreaterThan(0);
  });

  it('closes on a press on the backdrop, not on the panel', async () => {
    const { page } = await harness.open(KIT_PREFIX);
    await page.getByRole('button', { name: 'Open dialog' }).click();
    const dialog = page.getByRole('dialog', { name: 'Edit greeting' });
    const box = (await dialog.boundingBox())!;
    await page.mouse.click(box.x + 10, box.y + box.height - 10);
    expect(await dialog.count()).toBe(1);
    await page.mouse.click(8, 8);
    expect(await dialog.count()).toBe(0);
    expect(await active(page)).toBe('Open dialog');
  });

  it('keeps a busy confirm dialog open, its buttons disabled and the confirm reading "Working…"', async () => {
    const { page } = await harness.open(KIT_PREFIX);
    await page.getByRole('button', { name: 'Open confirm' }).click();
    const dialog = page.getByRole('dialog', { name: 'Turn Ruvo off?' });
    expect(await dialog.getByRole('button').allTextContents()).toEqual(['', 'Cancel', 'Turn off']);
    await dialog.getByRole('button', { name: 'Turn off' }).click();
    expect(await dialog.getByRole('button').allTextContents()).toEqual(['Cancel', 'Working…']);
    expect(await dialog.getByRole('button', { name: 'Working…' }).isDisabled()).toBe(true);
    expect(await dialog.getByRole('button', { name: 'Cancel' }).isDisabled()).toBe(true);
    await page.keyboard.press('Escape');
    await page.mouse.click(8, 8);
    expect(await dialog.count()).toBe(1);
  });
});

describe('ThinkingIndicator', () => {
  const status = (page: Page) =>
    page.$eval('main [role="status"]', (node) => ({
      text: node.querySelector('p')?.textContent,
      steps: [...node.querySelectorAll('li')].map((item) => item.getAttribute('data-state')),
    }));

  it('counts the time since it became active and walks through its steps', async () => {
    const { page } = await harness.open(KIT_PREFIX, { clock: START });
    const toggle = page.getByRole('button', { name: 'Toggle thinking' });
    await toggle.click();
    await page.clock.runFor(400);
    expect(await status(page)).toEqual({ text: 'Thinking 0.4s', steps: ['running', 'waiting'] });
    await page.clock.runFor(1_000);
    expect(await status(page)).toEqual({ text: 'Thinking 1.4s', steps: ['done', 'running'] });
    await toggle.click();
    expect(await page.locator('main [role="status"]').count()).toBe(0);
    await toggle.click();
    await page.clock.runFor(100);
    expect((await status(page)).text).toBe('Thinking 0.1s');
  });

  it('refreshes every 250 ms when the user prefers reduced motion', async () => {
    const { page } = await harness.open(KIT_PREFIX, { clock: START });
    await page.emulateMedia({ reducedMotion: 'reduce' });
    await page.getByRole('button', { name: 'Toggle thinking' }).click();
    await page.clock.runFor(1_230);
    expect((await status(page)).text).toBe('Thinking 1.0s');
  });
});

describe('reduced motion', () => {
  const look = (page: Page) =>
    page.evaluate(() => {
      const card = document.querySelector('[data-kit="card"]')!.parentElement!;
      const header = document.querySelector('main header')!;
      return {
        card: [getComputedStyle(card).opacity, getComputedStyle(card).transform],
        header: [getComputedStyle(header).opacity, getComputedStyle(header).transform],
        shine: document.querySelector('.kit-shine')!.classList.contains('ruvo-shiny-text'),
      };
    });

  it('shows cards and headers at rest from the start and the shining text plain', async () => {
    const { page } = await harness.open(KIT_PREFIX, { clock: START, reducedMotion: true });
    expect(await look(page)).toEqual({ card: ['1', 'none'], header: ['1', 'none'], shine: false });
  });

  it('brings a pre-rendered page header to rest when the page hydrates', async () => {
    // A public page: the dashboard's documents pre-render only the shell's wait for the session.
    const { page } = await harness.open('/operator/', { reducedMotion: true });
    const header = () =>
      page.$eval('header', (node) => [getComputedStyle(node).opacity, getComputedStyle(node).transform]);
    await expect.poll(header, { timeout: 10_000 }).toEqual(['1', 'none']);
  });

  it('animates them in otherwise: the header starts lowered and transparent and comes to rest', async () => {
    // A public page whose document holds its route's loading state, header included, until the page runs.
    const { page } = await harness.open('/reset/__placeholder/');
    const served = await page.evaluate(() => fetch('/reset/__placeholder/').then((reply) => reply.text()));
    expect(served).toMatch(/<header [^>]*style="opacity:0(\.\d+)?;transform:translateY\(10px\)"/);
    const header = () =>
      page.$eval('header', (node) => [getComputedStyle(node).opacity, getComputedStyle(node).transform]);
    await expect.poll(header, { timeout: 10_000 }).toEqual(['1', 'none']);
    await page.goto(new URL(KIT_PREFIX, harness.origin).href);
    expect((await look(page)).shine).toBe(true);
  });
});
