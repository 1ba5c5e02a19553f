// The Services step's list price: whole dollars on screen, cents in the draft.

/** The price as the field shows it: the rounded dollar value, or empty for no price. */
export const dollarsText = (cents: number | null) => (cents === null ? '' : String(Math.round(cents / 100)));

/** A typed dollar price in cents (× 100 rounded, at least 0); empty or not a number is no price. */
export function priceCentsFromDollars(text: string): number | null {
  const trimmed = text.trim();
  if (trimmed === '') return null;
  const dollars = Number(trimmed);
  return Number.isFinite(dollars) ? Math.max(0, Math.round(dollars * 100)) : null;
}
