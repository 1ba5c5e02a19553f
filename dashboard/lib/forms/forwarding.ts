// The texts that teach an owner to forward their published number to Ruvo and to test it.

export const PHONE_HINT = 'Type it the way you say it, like (555) 123-4567. US numbers do not need a +1.';

export const TEXTING_NOTE =
  'Customers who text your existing number are texting that phone, not Ruvo. Ruvo texts customers from the Ruvo number, signed with your shop name.';

const orRuvoNumber = (number: string) => (number.trim() === '' ? 'your Ruvo number' : number);

/** The five steps that forward any line to the Ruvo number. */
export function forwardingSteps(ruvoNumber: string): string[] {
  const n = orRuvoNumber(ruvoNumber);
  return [
    `Write down this Ruvo number: ${n}. That is the only number you forward to.`,
    'On the phone or account that rings when customers call you, open call forwarding (often under Calls, Phone, or Additional settings).',
    `Turn forwarding on and enter ${n} as the forward-to number.`,
    'Choose always-forward if Ruvo should pick up every call, or forward only when you do not answer / the line is busy.',
    'Save. Keep advertising your existing business number — customers do not need a new number.',
  ];
}

/** The three steps of a test call through the forward. */
export function testCallSteps(publishedNumber: string, ruvoNumber: string): string[] {
  const published = publishedNumber.trim() === '' ? 'the number customers already know' : publishedNumber;
  return [
    `From a different phone (not ${published}), call ${published}.`,
    `If forwarding is on, that call should reach Ruvo at ${orRuvoNumber(ruvoNumber)} and Ruvo should greet the caller.`,
    'Come back here and tap Test my forwarding. Ruvo looks for a call in the last 15 minutes.',
  ];
}
