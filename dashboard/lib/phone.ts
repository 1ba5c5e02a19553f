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

/** "1-303-555-0100" → "(303) 555-0100"; a number that is not a US one of ten digits is shown as typed. */
export function formatPhone(value: unknown): string {
  if (typeof value !== 'string') return '';
  const trimmed = value.trim();
  let digits = trimmed.replace(/\D/g, '');
  if (digits.length === 11 && digits.startsWith('1')) digits = digits.slice(1);
  if (digits.length !== 10) return trimmed;
  return `(${digits.slice(0, 3)}) ${digits.slice(3, 6)}-${digits.slice(6)}`;
}

/** "sms:+15550100" for a number, built like its `tel:` link; null when it has no digits. */
export function smsHref(value: unknown): string | null {
  const number = dialableNumber(value);
  return number ? `sms:${number}` : null;
}
