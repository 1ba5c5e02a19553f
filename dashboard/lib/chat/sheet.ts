// The chat panel's bottom sheet on small screens: released after a long enough or fast enough pull down, it closes.

export const SHEET_CLOSE_DISTANCE_PX = 120;
export const SHEET_CLOSE_SPEED_PX_PER_S = 600;

export function sheetReleaseCloses(offsetPx: number, speedPxPerS: number): boolean {
  return offsetPx > SHEET_CLOSE_DISTANCE_PX || speedPxPerS > SHEET_CLOSE_SPEED_PX_PER_S;
}

/** The downward speed over the last two pointer positions, in px per second (0 when no time passed). */
export function downwardSpeed(from: { y: number; t: number }, to: { y: number; t: number }): number {
  const ms = to.t - from.t;
  return ms > 0 ? ((to.y - from.y) / ms) * 1000 : 0;
}
