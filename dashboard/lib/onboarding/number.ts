// The Number step's rules: the area code suggested from the published business phone, and the numbers offered.

/** The first three digits of a phone of ten digits or more (a leading 1 of eleven or more dropped), else "". */
export function suggestedAreaCode(phone: string): string {
  let digits = phone.replace(/\D/g, '');
  if (digits.length >= 11 && digits.startsWith('1')) digits = digits.slice(1);
  return digits.length >= 10 ? digits.slice(0, 3) : '';
}

/** What the area-code field keeps of a typed text: digits only, at most three. */
export const areaCodeInput = (typed: string) => typed.replace(/\D/g, '').slice(0, 3);

export interface AvailableNumber {
  phone_number: string;
  locality: string;
  region: string;
}

export function readAvailableNumbers(reply: unknown): AvailableNumber[] {
  const numbers = typeof reply === 'object' && reply !== null ? (reply as { numbers?: unknown }).numbers : undefined;
  if (!Array.isArray(numbers)) return [];
  return numbers.flatMap((entry) => {
    if (typeof entry !== 'object' || entry === null) return [];
    const { phone_number, locality, region } = entry as Record<string, unknown>;
    if (typeof phone_number !== 'string' || phone_number.trim() === '') return [];
    return [
      {
        phone_number,
        locality: typeof locality === 'string' ? locality : '',
        region: typeof region === 'string' ? region : '',
      },
    ];
  });
}

export const placeLabel = (entry: AvailableNumber) => [entry.locality, entry.region].filter(Boolean).join(', ');

/** The provisioned number of a reply, else the one asked for. */
export function provisionedNumber(reply: unknown, asked: string): string {
  const number = typeof reply === 'object' && reply !== null ? (reply as { phone_number?: unknown }).phone_number : '';
  return typeof number === 'string' && number.trim() !== '' ? number : asked;
}
