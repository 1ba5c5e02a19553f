// Small numeric helpers for progress displays, waiting indicators and list animation.

const STAGGER_STEP_S = 0.06;
const STAGGER_MAX_INDEX = 8;

/** Animation delay in seconds for the item at `index` of a list; 0 when motion is reduced. */
export function staggerDelay(index: number, reducedMotion = false): number {
  if (reducedMotion) return 0;
  const i = Math.min(STAGGER_MAX_INDEX, Math.max(0, Math.floor(index)));
  return Math.round(i * STAGGER_STEP_S * 100) / 100;
}

/** Any number limited to 0..100; not-a-number gives 0. */
export function progressValue(value: number): number {
  if (Number.isNaN(value)) return 0;
  return Math.min(100, Math.max(0, value));
}

/** Milliseconds as seconds with one decimal: 1500 -> "1.5s". */
export function secondsText(ms: number): string {
  return `${(ms / 1000).toFixed(1)}s`;
}

/** Seconds as minutes and two-digit seconds: 125 -> "2:05". */
export function clockText(seconds: number): string {
  const whole = Math.floor(seconds);
  const minutes = Math.floor(whole / 60);
  const rest = whole - minutes * 60;
  return `${minutes}:${String(rest).padStart(2, '0')}`;
}

/** Which of `count` steps of `stepMs` each is running after `elapsedMs`; the last step holds. */
export function stepIndex(elapsedMs: number, stepMs: number, count: number): number {
  if (count <= 0) return 0;
  const index = Math.floor(elapsedMs / Math.max(1, stepMs));
  return Math.min(count - 1, Math.max(0, index));
}

/** Share of truthy entries × 100; 0 for an empty list. */
export function completionPercent(entries: readonly unknown[]): number {
  if (entries.length === 0) return 0;
  return (entries.filter(Boolean).length / entries.length) * 100;
}

const LCG_MULTIPLIER = 1664525;
const LCG_INCREMENT = 1013904223;
const TWO_POW_32 = 4294967296;

/**
 * `count` pseudo-random bar heights (4..14) from `seed` by the linear congruential rule
 * x <- x * 1664525 + 1013904223 (mod 2^32). The generator steps before each height, so the seed itself never
 * becomes a height: the first height comes from the first successor of the seed.
 */
export function barHeights(count: number, seed = 7): number[] {
  let x = ((Math.floor(seed) % TWO_POW_32) + TWO_POW_32) % TWO_POW_32;
  const heights: number[] = [];
  for (let i = 0; i < count; i += 1) {
    // x < 2^32 and the multiplier < 2^21, so the product stays exact in a double.
    x = (x * LCG_MULTIPLIER + LCG_INCREMENT) % TWO_POW_32;
    heights.push(4 + (x % 11));
  }
  return heights;
}
