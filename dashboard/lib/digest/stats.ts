// The figure tiles of a briefing: each stat whose value is a number or a text, in the object's order, without the
// bookkeeping keys.
const HIDDEN = new Set(['synthesized', 'source']);

export function digestTiles(stats: unknown): { label: string; value: string }[] {
  if (stats === null || typeof stats !== 'object' || Array.isArray(stats)) return [];
  return Object.entries(stats as Record<string, unknown>)
    .filter(([key, value]) => !HIDDEN.has(key) && (typeof value === 'string' || typeof value === 'number'))
    .map(([key, value]) => ({ label: key.replace(/_/g, ' '), value: String(value) }));
}
