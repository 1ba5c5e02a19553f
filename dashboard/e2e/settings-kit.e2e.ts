import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { KIT_PREFIX, useHarness } from './harness/harness';

const harness = useHarness();

/** Clicks the switch and records the knob's transform on every frame for 1.2 s. */
const knobPath = (page: Page, name: string) =>
  page.evaluate(async (label) => {
    const button = document.querySelector<HTMLButtonElement>(`[role="switch"][aria-label="${label}"]`)!;
    const knob = button.querySelector<HTMLElement>('[data-knob]')!;
    const seen: string[] = [];
    button.click();
    const until = performance.now() + 1200;
    while (performance.now() < until) {
      await new Promise(requestAnimationFrame);
      seen.push(getComputedStyle(knob).transform);
    }
    return [...new Set(seen)];
  }, name);

describe('the settings form kit', () => {
  it('switches with role "switch", hands the handler the negated state, and ignores clicks while disabled', async () => {
    const { page } = await harness.open(KIT_PREFIX);
    const texting = page.getByRole('switch', { name: 'Texting' });
    expect(await texting.getAttribute('aria-checked')).toBe('false');
    expect(await texting.textContent()).toBe('Texting');
    await texting.click();
    expect(await texting.getAttribute('aria-checked')).toBe('true');
    await texting.click();
    expect(await texting.getAttribute('aria-checked')).toBe('false');
    await page.getByRole('switch', { name: 'Locked' }).click({ force: true });
    expect(await page.evaluate(() => window.kitLog)).toEqual(['texting:true', 'texting:false']);
  });

  it('focuses the control when its label is clicked', async () => {
    const { page } = await harness.open(KIT_PREFIX);
    await page.getByText('City', { exact: true }).click();
    expect(await page.evaluate(() => document.activeElement?.getAttribute('data-kit'))).toBe('city');
    expect(await page.getByLabel('City').getAttribute('placeholder')).toBe('Austin');
  });

  it.each([
    [false, true],
    [true, false],
  ])('with reduced motion %s the knob passes through intermediate places: %s', async (reducedMotion, moves) => {
    const { page } = await harness.open(KIT_PREFIX, { reducedMotion });
    // The animation features arrive after the first paint.
    await page.waitForLoadState('networkidle');
    const path = await knobPath(page, 'Texting');
    expect(path.at(-1)).toBe('matrix(1, 0, 0, 1, 20, 0)');
    const between = path.filter(
      (value) => value !== 'none' && value !== 'matrix(1, 0, 0, 1, 0, 0)' && value !== path.at(-1),
    );
    expect(between.length > 0).toBe(moves);
  });
});
