// The words of the three trade landing pages: one record per page, handed to the shared landing component.

export type NicheAccent = 'amber' | 'emerald' | 'sky' | 'violet';

export interface NicheCopy {
  /** The page's id. */
  slug: string;
  /** The trade, in the headline and (lower-cased) in the demo request. */
  niche: string;
  pain: string;
  /** The first paragraph of variant b. */
  painB?: string;
  problems: readonly [string, string, string];
  howItWorks: readonly [string, string, string];
  /** The sentence after "The math:". */
  monthlyRecoveryCopy: string;
  howItWorksMp4: string;
  accent: NicheAccent;
}

const AFTER_HOURS = (vehicle: string) =>
  `The after-hours line gets a reply, a qualification, and a booking while the ${vehicle} is still out.`;
const JOB_VALUE = (range: string) => `Typical job value ${range} (estimate). Not a recovered-revenue case study.`;

export const NICHE_COPY = {
  hvac: {
    slug: 'hvac',
    niche: 'HVAC techs',
    pain: 'Heat wave on Monday. Two trucks out. Phone ringing every 90 seconds. Ruvo keeps every caller engaged, qualifies emergencies, and books the rest for tomorrow.',
    painB: AFTER_HOURS('truck'),
    problems: [
      'Seasonal call volume swamps the front desk in minutes.',
      'Emergency calls get lost in the same queue as routine service.',
      'Two-week-old quote requests still sitting in voicemail.',
    ],
    howItWorks: [
      'Customer calls about no AC, no heat, leaks, anything.',
      'Ruvo triages: emergency → routed to you live; routine → booked.',
      'Tech arrives with full job context already in the calendar invite.',
    ],
    monthlyRecoveryCopy: JOB_VALUE('$600–$1,500'),
    howItWorksMp4: '/video/how-ruvo-works-hvac-16x9.mp4',
    accent: 'sky',
  },
  plumbers: {
    slug: 'plumbers',
    niche: 'plumbers',
    pain: 'Every missed call is a $450–$800 job walking next door. Ruvo answers in under 60 seconds, qualifies the job, and books the tech — even at 2am.',
    painB: AFTER_HOURS('van'),
    problems: [
      'After-hours emergencies go to your competitor first.',
      'Voicemails sit until someone gets back to the truck.',
      'Estimate requests take days to reach a quote.',
    ],
    howItWorks: [
      'Customer calls or texts your line.',
      'Ruvo replies instantly with quote band + first availability.',
      'Job lands on your calendar with deposit + address captured.',
    ],
    monthlyRecoveryCopy: JOB_VALUE('$450–$800'),
    howItWorksMp4: '/video/how-ruvo-works-plumbing-16x9.mp4',
    accent: 'amber',
  },
  cleaning: {
    slug: 'cleaning',
    niche: 'cleaning companies',
    pain: 'A single missed lead is a $180–$450 job walking to the next crew. Ruvo books the walk-through within 60 seconds — every time.',
    painB: AFTER_HOURS('crew'),
    problems: [
      'Bid requests sit in the inbox until the homeowner has hired someone else.',
      'Recurring-service questions go unanswered after-hours.',
      'Cancellations leave gaps no one is rebooking into.',
    ],
    howItWorks: [
      'Customer texts or calls asking about pricing or scheduling.',
      'Ruvo qualifies square footage, frequency, and books the walk-through.',
      'Crew shows up with the brief — no scramble, no missed details.',
    ],
    monthlyRecoveryCopy: JOB_VALUE('$180–$450'),
    howItWorksMp4: '/video/how-ruvo-works-cleaning-16x9.mp4',
    accent: 'emerald',
  },
} as const satisfies Record<string, NicheCopy>;

export type NichePage = keyof typeof NICHE_COPY;
