// Phone numbers as links: only a leading "+" and the digits go into a `tel:` address, so whatever else a stored
// number holds (blanks, dashes, letters, another scheme's syntax) never reaches the link.

/** The digits of a number, with its leading "+" when it has one. */
export function dialableNumber(value: unknown): string {
  if (typeof value !== 'string') return '';
  const trimmed = value.trim();
  const digits = trimmed.replace(/\D/g, '');
  return digits && trimmed.startsWith('+') ? `+${digits}` : digits;
}

/** "tel:+15550100" for a number; null when it has no digits. */
export function telHref(value: unknown): string | null {
  const number = dialableNumber(value);
  return number ? `tel:${number}` : null;
}
