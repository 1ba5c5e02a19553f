// Document titles and descriptions. Every route carries the default pair except the three trade landing pages and
// the screens named below.
import { routePath } from './routes';

export interface PageMeta {
  readonly title: string;
  readonly description: string;
}

export const DEFAULT_PAGE_META: PageMeta = {
  title: 'Ruvo — Your AI Front Desk',
  description: 'The AI that catches every missed call, books jobs, and never sleeps. Built for local business owners.',
};

export const NICHE_PAGE_META = {
  hvac: {
    title: 'Ruvo for HVAC — your AI Front Desk',
    description: 'Heat wave or cold snap, Ruvo keeps every caller booked. Personalised demo in under 60 seconds.',
  },
  plumbers: {
    title: 'Ruvo for Plumbers — your AI Front Desk',
    description: 'Never lose another job to a missed call. Personalised demo in under 60 seconds.',
  },
  cleaning: {
    title: 'Ruvo for Cleaning Companies — your AI Front Desk',
    description: 'Lock in the walk-through before they call the next service. Personalised demo in under 60 seconds.',
  },
} as const satisfies Record<string, PageMeta>;

/** Dashboard screens whose document carries a title of its own (with the default description). */
export const SCREEN_TITLES: ReadonlyMap<string, string> = new Map([
  [routePath('settings-channels'), 'Messaging channels · Ruvo'],
  [routePath('settings-integrations'), 'Integrations · Ruvo'],
  [routePath('tickets'), 'Tickets · Ruvo'],
  [routePath('ticket'), 'Ticket · Ruvo'],
  [routePath('settings-ticketing'), 'Tickets · Ruvo'],
]);

/** The title and description a route's document carries. */
export function pageMetaFor(pathname: string): PageMeta {
  const key = pathname.replace(/^\/+|\/+$/g, '');
  const title = SCREEN_TITLES.get(`/${key}`);
  if (title !== undefined) return { title, description: DEFAULT_PAGE_META.description };
  return Object.hasOwn(NICHE_PAGE_META, key) ? NICHE_PAGE_META[key as keyof typeof NICHE_PAGE_META] : DEFAULT_PAGE_META;
}
