// A figure counting up from 0 to its value: how far it has come after a given time, eased to slow at the end.

export const COUNT_UP_MS = 900;

/** The figure shown `elapsed` ms into a count-up to `target`; the target itself once the time is over. */
export function countUpValue(target: number, elapsed: number, duration: number = COUNT_UP_MS): number {
  if (!Number.isFinite(target)) return 0;
  if (!(elapsed < duration) || duration <= 0) return target;
  const progress = Math.max(0, elapsed) / duration;
  const eased = 1 - (1 - progress) ** 3;
  return target * eased;
}
