// The link at the right of a page header that leads to the page usually visited next.

export interface NextStep {
  readonly href: string;
  readonly label: string;
}

const NEXT_STEPS: Readonly<Record<string, NextStep>> = {
  '/dashboard': { href: '/dashboard/appointments', label: 'See calendar' },
  '/dashboard/conversations': { href: '/dashboard/appointments', label: 'Open calendar' },
  '/dashboard/appointments': { href: '/dashboard/routes', label: "Today's route" },
  '/dashboard/customers': { href: '/dashboard/conversations', label: 'Open inbox' },
  '/dashboard/content': { href: '/dashboard/reviews', label: 'Ask for reviews' },
  '/dashboard/settings': { href: '/dashboard/settings/business', label: 'Edit hours & services' },
  '/dashboard/voice': { href: '/dashboard/settings/channels', label: 'Set up forwarding' },
  '/dashboard/calls': { href: '/dashboard/voice', label: 'Set the greeting' },
  '/dashboard/quotes': { href: '/dashboard/customers', label: 'Open customers' },
  '/dashboard/tickets': { href: '/dashboard/settings/ticketing', label: 'Ticket settings' },
  '/dashboard/insights': { href: '/dashboard/campaigns', label: 'Open campaigns' },
  '/dashboard/campaigns': { href: '/dashboard/customers', label: 'See customers' },
  '/dashboard/settings/marketing': { href: '/dashboard/insights', label: 'Open Insights' },
  '/dashboard/reviews': { href: '/dashboard/content', label: 'Put them on the site' },
  '/dashboard/routes': { href: '/dashboard/appointments', label: 'Back to calendar' },
  '/dashboard/reports': { href: '/dashboard', label: 'Back to Home' },
  '/dashboard/marketing': { href: '/dashboard/customers', label: 'See customers' },
  '/dashboard/digest': { href: '/dashboard', label: 'Open Home' },
  '/dashboard/learning': { href: '/dashboard', label: 'Open Home' },
  '/dashboard/help': { href: '/dashboard/settings', label: 'Open settings' },
  '/dashboard/admin/roster': { href: '/dashboard/settings', label: 'Open settings' },
  '/dashboard/settings/integrations': { href: '/dashboard/appointments', label: 'Open calendar' },
  '/dashboard/settings/business': { href: '/dashboard/settings/channels', label: 'Set up phone & email' },
  '/dashboard/settings/sales': { href: '/dashboard/reports', label: 'See conversion by objection' },
  '/dashboard/settings/channels': { href: '/dashboard/settings/texting', label: 'Texting settings' },
  '/dashboard/settings/texting': { href: '/dashboard/settings/calls', label: 'Set answering mode' },
  '/dashboard/settings/calls': { href: '/dashboard/voice', label: 'Set the greeting' },
  '/dashboard/settings/security': { href: '/dashboard/settings/privacy', label: 'Privacy & export' },
  '/onboarding': { href: '/dashboard', label: 'Go to Home' },
};

/** The next link for a page path, or undefined when the page has none. */
export function nextStepFor(pathname: string): NextStep | undefined {
  return Object.hasOwn(NEXT_STEPS, pathname) ? NEXT_STEPS[pathname] : undefined;
}

/** Label pairs shown one after the other while a slow operation runs. */
export const WAITING_STEPS = {
  question: ['Reading the question', 'Searching your notes'],
  website: ['Reading your website', 'Indexing services and prices'],
  calendar: ['Connecting the calendar', "Pulling today's events"],
  recording: ['Loading the recording', 'Reading the transcript'],
} as const satisfies Record<string, readonly [string, string]>;
