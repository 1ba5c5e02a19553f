// The carriers the forwarding guide knows: each one's codes, its own help page and the steps that forward its line.
import { speakDialCode } from './dial-codes';

export type CarrierId =
  'verizon' | 'att' | 'tmobile' | 'comcast' | 'spectrum' | 'ringcentral' | 'google_voice' | 'landline';

export interface GuideStep {
  caption: string;
  body: string;
}

interface Carrier {
  id: CarrierId;
  name: string;
  /** The carrier's own call-forwarding help page, and the words of the link to it. */
  helpUrl: string;
  helpLabel: string;
  /** Keypad codes, for the carriers that forward by keypad. */
  onCode?: string;
  offCode?: string;
  extraStep?: GuideStep;
}

const STAR_72 = { onCode: '*72 + number', offCode: '*73' };

export const CARRIERS: Readonly<Record<CarrierId, Carrier>> = {
  verizon: {
    id: 'verizon',
    name: 'Verizon',
    helpUrl: 'https://www.verizon.com/support/call-forwarding-faqs/',
    helpLabel: "Open Verizon's call-forwarding page",
    ...STAR_72,
    extraStep: {
      caption: 'No-answer overflow is Star 92, then your Ruvo number. Busy is Star 90.',
      body: 'Use those only if you still want the shop phone to ring first.',
    },
  },
  att: {
    id: 'att',
    name: 'AT&T',
    helpUrl: 'https://www.att.com/support/article/wireless/KM1000580/',
    helpLabel: "Open AT&T's call-forwarding page",
    ...STAR_72,
    extraStep: {
      caption: 'Some AT&T plans use a feature menu instead of the keypad.',
      body: "If Star 72 does nothing, follow AT&T's own page for Call Forwarding on your plan.",
    },
  },
  tmobile: {
    id: 'tmobile',
    name: 'T-Mobile',
    helpUrl: 'https://www.t-mobile.com/support/plans-features/call-forwarding',
    helpLabel: "Open T-Mobile's call-forwarding page",
    onCode: '**21*<number>#',
    offCode: '##21#',
    extraStep: {
      caption: 'No-answer overflow is Star star 61, then your Ruvo number, then pound.',
      body: 'Busy is Star star 67, then your Ruvo number, then pound.',
    },
  },
  comcast: {
    id: 'comcast',
    name: 'Comcast Business',
    helpUrl: 'https://business.comcast.com/help-and-support/voice/call-forwarding',
    helpLabel: 'Open Comcast VoiceEdge help',
    ...STAR_72,
    extraStep: {
      caption: 'VoiceEdge packages can also toggle forwarding in the admin portal.',
      body: "If the keypad codes do not take, use Comcast's VoiceEdge help — that is the real screen, not a mock.",
    },
  },
  spectrum: {
    id: 'spectrum',
    name: 'Spectrum',
    helpUrl: 'https://www.spectrum.net/support/voice/call-forwarding',
    helpLabel: "Open Spectrum's call-forwarding page",
    ...STAR_72,
    extraStep: {
      caption: 'Selective forwarding, when offered, lives in My Spectrum.',
      body: "Open Spectrum's own page for the exact menu on your account.",
    },
  },
  ringcentral: {
    id: 'ringcentral',
    name: 'RingCentral',
    helpUrl: 'https://support.ringcentral.com/article-v2/Call-forwarding.html',
    helpLabel: "Open RingCentral's call-forwarding page",
  },
  google_voice: {
    id: 'google_voice',
    name: 'Google Voice',
    helpUrl: 'https://support.google.com/voice/answer/115083',
    helpLabel: 'Open Google Voice forwarding help',
  },
  landline: {
    id: 'landline',
    name: 'Other / landline',
    helpUrl: 'https://www.fcc.gov/consumers/guides/call-forwarding',
    helpLabel: 'Open the FCC call-forwarding guide',
    ...STAR_72,
    extraStep: {
      caption: 'Most landlines and other carriers use Star 72, then your Ruvo number.',
      body: 'If that does nothing, check the sticker on the phone or your carrier bill for Call Forwarding.',
    },
  },
};

/** The carriers offered as chips, in their order. */
export const CHIP_CARRIERS: readonly CarrierId[] = [
  'verizon',
  'att',
  'tmobile',
  'comcast',
  'spectrum',
  'ringcentral',
  'google_voice',
];

export const DEFAULT_CARRIER: CarrierId = 'verizon';

/** The carrier of an id; an id the guide does not know shows Verizon. */
export function carrierOf(id: unknown): Carrier {
  return typeof id === 'string' && Object.hasOwn(CARRIERS, id) ? CARRIERS[id as CarrierId] : CARRIERS[DEFAULT_CARRIER];
}

const writeDown = (number: string, body: string): GuideStep => ({
  caption: `Write down this Ruvo number: ${number}.`,
  body,
});

const PORTAL_STEPS: Partial<Record<CarrierId, (number: string) => GuideStep[]>> = {
  ringcentral: (number) => [
    writeDown(number, 'That is the forwarding target. Desk phones can still use Star 72, then this number.'),
    {
      caption: 'In RingCentral, open Call Handling for the published line.',
      body: "Use RingCentral's own admin portal — we do not draw a fake copy of it.",
    },
    {
      caption: 'Set When unanswered and When busy to ring this Ruvo number.',
      body: 'After-hours rules belong on an After Hours schedule in that same portal.',
    },
    {
      caption: 'To cancel a desk-phone Star 72 forward, dial Star 73.',
      body: 'Portal rules stay until you turn them off in Call Handling.',
    },
  ],
  google_voice: (number) => [
    writeDown(number, 'Google Voice has no star code. Forwarding is a setting in the Google Voice app or web.'),
    {
      caption: 'Open Google Voice → Settings → Calls → Incoming calls.',
      body: "Use Google's own screen. Ruvo does not recreate that menu.",
    },
    {
      caption: 'Add this Ruvo number as a forwarding destination.',
      body: 'Keep the published Google Voice number as the one customers dial.',
    },
    {
      caption: 'Save, then place a test call from a different phone.',
      body: 'Come back here and tap Test my forwarding.',
    },
  ],
};

/** The guide's steps for a carrier and the Ruvo number (blank: "your Ruvo number"). */
export function carrierSteps(id: unknown, ruvoNumber: string): GuideStep[] {
  const carrier = carrierOf(id);
  const number = ruvoNumber.trim() === '' ? 'your Ruvo number' : ruvoNumber;
  const portal = PORTAL_STEPS[carrier.id];
  if (portal) return portal(number);
  const steps: GuideStep[] = [
    writeDown(number, 'That is the only number you forward to. Keep advertising the line customers already know.'),
    {
      caption: 'Pick up the phone that rings when customers call you.',
      body: 'Use that handset or the carrier account tied to it — not a personal cell unless that is the published line.',
    },
    {
      caption: `To forward every call, dial ${speakDialCode(carrier.onCode ?? '', ruvoNumber)}.`,
      body: "Stay on the line until you hear a confirmation tone or a short 'forwarding is on' prompt, then hang up.",
    },
    {
      caption: "You'll hear a confirmation tone or a short 'forwarding is on' prompt.",
      body: 'That means the carrier accepted the code. Incoming calls now reach Ruvo.',
    },
    {
      caption: `To turn forwarding off, dial ${speakDialCode(carrier.offCode ?? '', ruvoNumber)}.`,
      body: 'Your published number rings you again. Ruvo still holds the number; nothing texts customers from here.',
    },
    {
      caption: 'Call your shop number from another phone, then tap Test my forwarding.',
      body: 'If forwarding is on, Ruvo answers. Test my forwarding looks for that call in the last 15 minutes.',
    },
  ];
  if (carrier.extraStep) steps.splice(steps.length - 1, 0, carrier.extraStep);
  return steps;
}
