// The link at the right of a page header that leads to the page usually visited next.
import { routePath, type RouteId } from './routes';

export interface NextStep {
  readonly href: string;
  readonly label: string;
}

/** From which route to which, with the link's text. */
const NEXT_STEPS: readonly (readonly [RouteId, RouteId, string])[] = [
  ['home', 'appointments', 'See calendar'],
  ['conversations', 'appointments', 'Open calendar'],
  ['appointments', 'routes', "Today's route"],
  ['customers', 'conversations', 'Open inbox'],
  ['content', 'reviews', 'Ask for reviews'],
  ['settings', 'settings-business', 'Edit hours & services'],
  ['voice', 'settings-channels', 'Set up forwarding'],
  ['calls', 'voice', 'Set the greeting'],
  ['quotes', 'customers', 'Open customers'],
  ['tickets', 'settings-ticketing', 'Ticket settings'],
  ['insights', 'campaigns', 'Open campaigns'],
  ['campaigns', 'customers', 'See customers'],
  ['settings-marketing', 'insights', 'Open Insights'],
  ['reviews', 'content', 'Put them on the site'],
  ['routes', 'appointments', 'Back to calendar'],
  ['reports', 'home', 'Back to Home'],
  ['marketing', 'customers', 'See customers'],
  ['digest', 'home', 'Open Home'],
  ['learning', 'home', 'Open Home'],
  ['help', 'settings', 'Open settings'],
  ['admin-roster', 'settings', 'Open settings'],
  ['settings-integrations', 'appointments', 'Open calendar'],
  ['settings-business', 'settings-channels', 'Set up phone & email'],
  ['settings-sales', 'reports', 'See conversion by objection'],
  ['settings-channels', 'settings-texting', 'Texting settings'],
  ['settings-texting', 'settings-calls', 'Set answering mode'],
  ['settings-calls', 'voice', 'Set the greeting'],
  ['settings-security', 'settings-privacy', 'Privacy & export'],
  ['onboarding', 'home', 'Go to Home'],
];

const BY_PATH: ReadonlyMap<string, NextStep> = new Map(
  NEXT_STEPS.map(([from, to, label]) => [routePath(from), { href: routePath(to), label }]),
);

/** The next link for a page path, or undefined when the page has none. */
export function nextStepFor(pathname: string): NextStep | undefined {
  return BY_PATH.get(pathname);
}

/** Label pairs shown one after the other while a slow operation runs. */
export const WAITING_STEPS = {
  question: ['Reading the question', 'Searching your notes'],
  website: ['Reading your website', 'Indexing services and prices'],
  calendar: ['Connecting the calendar', "Pulling today's events"],
  recording: ['Loading the recording', 'Reading the transcript'],
} as const satisfies Record<string, readonly [string, string]>;
