// Every route of the export, with the page header its screen shows while it loads: the one table of the
// dashboard's paths. Code names a route by its id; only this file spells out a path.
// Routes with a variable part are exported once under a fixed segment (see lib/placeholder.ts).

interface RouteRow {
  readonly id: string;
  /** The exported route path, placeholder segment included. */
  readonly path: string;
  readonly eyebrow: string;
  readonly title: string;
}

const PUBLIC_ROUTES = [
  { id: 'start', path: '/', eyebrow: 'Ruvo', title: 'Your AI front desk.' },
  { id: 'login', path: '/login', eyebrow: 'Sign in', title: 'Sign in' },
  { id: 'forgot', path: '/forgot', eyebrow: 'Password', title: 'Forgot your password?' },
  { id: 'reset', path: '/reset/__placeholder', eyebrow: 'Password', title: 'Choose a new password' },
  { id: 'invite', path: '/invite/__placeholder', eyebrow: 'Ruvo', title: 'Join Ruvo' },
  { id: 'onboarding', path: '/onboarding', eyebrow: 'Setup', title: "Let's set up your business." },
  { id: 'portal', path: '/portal', eyebrow: 'Customer portal', title: 'Customer portal' },
  { id: 'review', path: '/review', eyebrow: 'Review', title: 'Leave a review' },
  { id: 'ref', path: '/ref/_', eyebrow: 'Referral', title: 'Ruvo' },
  { id: 'hvac', path: '/hvac', eyebrow: 'Ruvo for HVAC', title: 'Your AI Front Desk' },
  { id: 'plumbers', path: '/plumbers', eyebrow: 'Ruvo for Plumbers', title: 'Your AI Front Desk' },
  { id: 'cleaning', path: '/cleaning', eyebrow: 'Ruvo for Cleaning Companies', title: 'Your AI Front Desk' },
  { id: 'operator', path: '/operator', eyebrow: 'Operator', title: 'Daily run' },
] as const satisfies readonly RouteRow[];

/** The dashboard's own routes: every one of them lies under this path. */
const DASHBOARD = '/dashboard';

const DASHBOARD_ROUTES = [
  { id: 'home', path: DASHBOARD, eyebrow: 'Today', title: 'Home' },
  {
    id: 'admin-roster',
    path: '/dashboard/admin/roster',
    eyebrow: 'Other businesses',
    title: 'Every shop at a glance.',
  },
  { id: 'appointments', path: '/dashboard/appointments', eyebrow: 'Appointments', title: "What's on your books." },
  { id: 'approvals', path: '/dashboard/approvals', eyebrow: 'Inbox', title: 'Approvals' },
  { id: 'calls', path: '/dashboard/calls', eyebrow: 'Call logs', title: 'Every call, on the record.' },
  { id: 'campaigns', path: '/dashboard/campaigns', eyebrow: 'Customers', title: 'Campaigns' },
  { id: 'content', path: '/dashboard/content', eyebrow: 'Website', title: 'Website' },
  {
    id: 'conversations',
    path: '/dashboard/conversations',
    eyebrow: 'Conversations',
    title: 'Every customer conversation.',
  },
  { id: 'conversation', path: '/dashboard/conversations/_', eyebrow: 'Conversations', title: 'Conversation' },
  { id: 'customers', path: '/dashboard/customers', eyebrow: 'Customers', title: 'Everyone who has ever called you.' },
  { id: 'digest', path: '/dashboard/digest', eyebrow: 'Morning summary', title: 'What happened overnight.' },
  { id: 'help', path: '/dashboard/help', eyebrow: 'Help', title: 'How to use Ruvo.' },
  { id: 'insights', path: '/dashboard/insights', eyebrow: 'Grow', title: 'Insights' },
  { id: 'learning', path: '/dashboard/learning', eyebrow: 'Knowledge', title: 'Learning' },
  { id: 'live', path: '/dashboard/live/_', eyebrow: 'Live', title: 'Live web chat' },
  {
    id: 'marketing',
    path: '/dashboard/marketing',
    eyebrow: 'Marketing · Outreach',
    title: 'New customers, warmed up.',
  },
  { id: 'notifications', path: '/dashboard/notifications', eyebrow: 'Inbox', title: 'Notifications' },
  { id: 'quotes', path: '/dashboard/quotes', eyebrow: 'Quotes', title: 'Estimates your customer can approve and pay.' },
  { id: 'reports', path: '/dashboard/reports', eyebrow: 'This week', title: 'How the shop is doing.' },
  { id: 'reviews', path: '/dashboard/reviews', eyebrow: 'Reputation', title: 'Reviews' },
  { id: 'routes', path: '/dashboard/routes', eyebrow: 'Calendar', title: "Today's route" },
  {
    id: 'tickets',
    path: '/dashboard/tickets',
    eyebrow: 'Tickets',
    title: 'Problems from calls and texts, in one queue.',
  },
  { id: 'ticket', path: '/dashboard/tickets/_', eyebrow: 'Tickets', title: 'Ticket' },
  { id: 'voice', path: '/dashboard/voice', eyebrow: 'Phone', title: 'Voice' },
  { id: 'settings', path: '/dashboard/settings', eyebrow: 'Settings', title: 'Settings' },
] as const satisfies readonly RouteRow[];

/** The settings screens, each at /dashboard/settings/<screen> under the id settings-<screen>. */
const SETTINGS_SCREENS = [
  { screen: 'billing', eyebrow: 'Subscription', title: 'Billing' },
  { screen: 'branding', eyebrow: 'Add-on · Brand & domain', title: 'Your name on every surface.' },
  { screen: 'business', eyebrow: 'Workspace', title: 'Business profile' },
  { screen: 'calls', eyebrow: 'Voice', title: 'Calls & answering' },
  { screen: 'channels', eyebrow: 'Connections', title: 'Messaging channels' },
  { screen: 'compliance', eyebrow: 'Add-on · HIPAA', title: 'Healthcare handling requirements.' },
  { screen: 'deep-dive', eyebrow: 'Settings · Knowledge', title: 'Profession Deep Dive' },
  { screen: 'financing', eyebrow: 'Settings', title: 'Customer financing' },
  { screen: 'integrations', eyebrow: 'Connections', title: 'Integrations' },
  { screen: 'lead-list', eyebrow: 'Add-on · Lead list import', title: 'Find local businesses to contact.' },
  { screen: 'locations', eyebrow: 'Workspace', title: 'Locations' },
  { screen: 'marketing', eyebrow: 'Grow', title: 'Competitor & seasonal' },
  { screen: 'mode', eyebrow: 'Safety', title: 'How Ruvo answers' },
  { screen: 'niche', eyebrow: 'Add-on · Knowledge pack', title: 'Train Ruvo on a second trade.' },
  { screen: 'notifications', eyebrow: 'Alerts', title: 'Notifications' },
  { screen: 'onboarding', eyebrow: 'Settings · Workspace setup', title: 'Finish setup' },
  { screen: 'payments', eyebrow: 'Money', title: 'Customer payments' },
  { screen: 'privacy', eyebrow: 'Privacy', title: 'Your data, your terms' },
  { screen: 'profile', eyebrow: 'Account', title: 'Your profile' },
  { screen: 'refer', eyebrow: 'One free month each', title: 'Refer a business' },
  { screen: 'reputation', eyebrow: 'Add-on · Reputation defense', title: 'Same-day, when it matters.' },
  { screen: 'sales', eyebrow: 'Workspace', title: 'Sales psychology' },
  { screen: 'screening', eyebrow: 'Voice', title: 'Inbound screening' },
  { screen: 'security', eyebrow: 'Account', title: 'Sign-in security' },
  { screen: 'staff', eyebrow: 'Team', title: 'Staff access' },
  { screen: 'texting', eyebrow: 'Customer SMS', title: 'Texting' },
  { screen: 'ticketing', eyebrow: 'Settings', title: 'Tickets' },
  { screen: 'utility-cis', eyebrow: 'Settings', title: 'Utility billing & outages' },
  { screen: 'widget', eyebrow: 'Chat widget', title: 'What visitors see on your site' },
  { screen: 'workflows', eyebrow: 'Add-on · Custom workflows', title: 'Bespoke automation, your way.' },
] as const;

type SettingsScreen = (typeof SETTINGS_SCREENS)[number]['screen'];

/** A route's name in code: `home`, `conversations`, `settings-business`, … */
export type RouteId =
  (typeof PUBLIC_ROUTES)[number]['id'] | (typeof DASHBOARD_ROUTES)[number]['id'] | `settings-${SettingsScreen}`;

export interface RouteEntry extends RouteRow {
  readonly id: RouteId;
}

export const ROUTES: readonly RouteEntry[] = [
  ...PUBLIC_ROUTES,
  ...DASHBOARD_ROUTES,
  ...SETTINGS_SCREENS.map(({ screen, eyebrow, title }) => ({
    id: `settings-${screen}` as const,
    path: `/dashboard/settings/${screen}`,
    eyebrow,
    title,
  })),
];

const BY_ID: ReadonlyMap<RouteId, RouteEntry> = new Map(ROUTES.map((route) => [route.id, route]));

/** The route entry of an id. */
export function route(id: RouteId): RouteEntry {
  const entry = BY_ID.get(id);
  if (!entry) throw new Error(`unknown route id ${id}`);
  return entry;
}

/** The exported path of a route (placeholder segment included, no trailing slash). */
export const routePath = (id: RouteId): string => route(id).path;

/** True when `path` is one of the dashboard's (it starts with the dashboard's home). */
export const isDashboardPath = (path: string): boolean => path.startsWith(DASHBOARD);

/** The route entry for an exported route path (with or without a trailing slash). */
export function routeEntry(path: string): RouteEntry {
  const key = path.length > 1 ? path.replace(/\/+$/, '') : path;
  const entry = ROUTES.find((route) => route.path === key);
  if (!entry) throw new Error(`unknown route ${path}`);
  return entry;
}
