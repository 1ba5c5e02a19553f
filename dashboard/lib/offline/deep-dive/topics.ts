// The interview's fixed topics, in the order they are asked: what the business knows, how it handles the calls
// that matter, and how it prices.

import { partName } from '../../settings/deep-dive';

export interface DeepDiveTopic {
  readonly id: string;
  readonly part: number;
  readonly part_name: string;
  readonly title: string;
  readonly prompt: string;
  readonly tags: readonly string[];
  readonly skippable: true;
}

/** A customer's own words turned into the question of how the best team member answers them. */
const says = (words: string) =>
  `A customer calls and says: “${words}” — walk me through exactly how your best team member would handle that call.`;
const handles = (situation: string) =>
  `${situation} — walk me through exactly how your best team member would handle that call.`;

const EXPERTISE: readonly (readonly [string, string, string])[] = [
  [
    'p1-common-job',
    'Most common job end to end',
    'Walk me through your most common service call from first contact to when the job is complete.',
  ],
  [
    'p1-always-ask',
    'Questions customers always ask',
    'What questions do customers ask that your team can answer in their sleep?',
  ],
  [
    'p1-misconceptions',
    'Misconceptions',
    'What misconceptions do customers have about your services that frustrate you?',
  ],
  [
    'p1-triage-first',
    'First triage question',
    "When a customer describes a common symptom, what's the FIRST question your team asks to figure out how serious it is?",
  ],
  [
    'p1-red-flags',
    'Red flags for urgent or big jobs',
    "What are the red flags that tell you immediately that it's going to be a big, urgent, or complicated job?",
  ],
  ['p1-wish-they-knew', 'What you wish customers knew', 'What do you wish customers knew before calling you?'],
  [
    'p1-price-shopper',
    'Price shopper vs ready to book',
    'What questions tell you a customer is price shopping vs actually ready to book?',
  ],
  [
    'p1-differentiators',
    'What makes you different',
    'What are the top 3 things that make your business different from others in your area?',
  ],
  [
    'p1-not-offered',
    "Services you don't offer",
    "Are there any services you get asked about that you don't offer? How do you handle those calls?",
  ],
  [
    'p1-owner-vs-team',
    'When you personally must be involved',
    'What situations require you personally vs what your team handles?',
  ],
];

const SCENARIOS: readonly (readonly [string, string, string])[] = [
  ['p2-loud-noise', 'Loud noise', says("It's making a loud noise")],
  ['p2-smell', 'Smell of burning, gas, or sewage', says('I smell something burning, gas, or sewage')],
  [
    'p2-guests-tonight',
    'Stopped working with guests coming',
    says('It stopped working completely and I have guests coming tonight'),
  ],
  ['p2-competitor-quote', 'Competitor quoted less', says('I got a quote from another company for much less')],
  ['p2-repair-or-replace', 'Repair or replacement', says("I'm not sure if I need repair or replacement")],
  ['p2-how-long', 'How long and come-back visits', says('How long will it take and will you need to come back?')],
  ['p2-fixed-income', 'Senior on a fixed income', says("I'm a senior on a fixed income, is there any discount?")],
  ['p2-today', 'Can you come today', says('Can you come today?')],
  ['p2-whats-included', "What's included", says("What's included if I book?")],
  ['p2-diy', 'Already started a DIY fix', says('I already started a DIY fix')],
  ['p2-after-hours', 'After hours', handles('A customer calls after hours')],
  ['p2-speak-owner', 'Wants the owner', says('I need to speak to the owner')],
  ['p2-price-on-phone', 'Wants a price on the phone', says('Can I get a price over the phone?')],
  ['p2-cancel', 'Cancel or reschedule', handles('A customer calls to cancel or reschedule')],
  ['p2-outside-trade', 'Not a job you take', handles('A customer describes something that is not really your trade')],
  [
    'p2-pad-1',
    'Typical situation 1',
    'A customer calls with a typical situation — walk me through the ideal answer, when to book, and when to escalate.',
  ],
  ...[2, 3, 4, 5].map(
    (n) =>
      [
        `p2-pad-${n}`,
        `Typical situation ${n}`,
        'A customer calls with another typical situation — walk me through the ideal answer, when to book, and when to escalate.',
      ] as const,
  ),
];

const PRICING: readonly (readonly [string, string, string])[] = [
  [
    'p3-pricing-questions',
    'How to handle pricing questions',
    'How do you want your AI to handle pricing questions? Do you give ranges? Do you prefer to quote in person?',
  ],
  [
    'p3-competitor-quoted',
    'Competitor quoted less',
    "What's your response when someone says a competitor quoted less?",
  ],
  [
    'p3-firm-vs-flex',
    'Firm vs flexible prices',
    "Are there services where you're firm on price and others where there's flexibility?",
  ],
  ['p3-justify', 'Justifying price to skeptics', 'How do you justify your pricing to skeptical customers?'],
  [
    'p3-never-quote-phone',
    'What you never quote by phone',
    'What do you never quote over the phone, and what should Ruvo say instead of inventing a number?',
  ],
  ['p3-deposits', 'Deposits', 'When do you take a deposit, how much, and what should Ruvo say if they push back?'],
  [
    'p3-service-area',
    'Service area edges',
    'How should Ruvo handle a customer who is on the edge of your service area?',
  ],
  [
    'p3-warranties',
    'Warranties',
    'What warranties or guarantees do you stand behind, and what should Ruvo never promise?',
  ],
];

function tagsOf(part: number, id: string): readonly string[] {
  if (part === 1) return id === 'p1-price-shopper' ? ['expertise', 'pricing'] : ['expertise'];
  return part === 2 ? ['scenario', 'training'] : ['pricing', 'policy'];
}

export const DEEP_DIVE_TOPICS: readonly DeepDiveTopic[] = [EXPERTISE, SCENARIOS, PRICING].flatMap((rows, index) =>
  rows.map(([id, title, prompt]) => ({
    id,
    part: index + 1,
    part_name: partName(index + 1),
    title,
    prompt,
    tags: tagsOf(index + 1, id),
    skippable: true as const,
  })),
);

export const TOPIC_COUNT = DEEP_DIVE_TOPICS.length;
