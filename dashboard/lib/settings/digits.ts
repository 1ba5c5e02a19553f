// Digit-only fields: every character that is not a digit is dropped as the user types.

export const digitsOnly = (text: string): string => text.replace(/\D/g, '');

/** The first `length` digits of the text. */
export const digitsUpTo = (text: string, length: number): string => digitsOnly(text).slice(0, length);
