// Carrier dialling codes, built for a number and read aloud the way an owner dials them.

/** "**21" and "(303) 555-0100" → "**21*3035550100#"; "" when the number has fewer than ten digits. */
export function buildDialCode(prefix: string, number: string): string {
  const digits = number.replace(/\D/g, '');
  return digits.length < 10 ? '' : `${prefix}*${digits}#`;
}

/**
 * A code template spoken: "**21*<number>#" → "Star star 21, then <Ruvo number>, then pound", "##21#" →
 * "Pound pound 21 pound", "*72 + number" → "Star 72, then <Ruvo number>", any other "*73" → "Star 73".
 */
export function speakDialCode(code: string, ruvoNumber: string): string {
  const target = ruvoNumber.trim() === '' ? 'your Ruvo number' : ruvoNumber;
  return code
    .replace(/\*\*(\d+)\*<number>#/g, (_, n: string) => `Star star ${n}, then ${target}, then pound`)
    .replace(/##(\d+)#/g, (_, n: string) => `Pound pound ${n} pound`)
    .replace(/\*(\d+)\s*\+\s*number/gi, (_, n: string) => `Star ${n}, then ${target}`)
    .replace(/\*(\d+)/g, (_, n: string) => `Star ${n}`);
}
