// Every route of the export, with the page header its screen shows while it loads.
// Routes with a variable part are exported once under a fixed segment (see lib/placeholder.ts).

export interface RouteEntry {
  /** The exported route path, placeholder segment included. */
  readonly path: string;
  readonly eyebrow: string;
  readonly title: string;
}

const PUBLIC_ROUTES: readonly RouteEntry[] = [
  { path: '/', eyebrow: 'Ruvo', title: 'Your AI front desk.' },
  { path: '/login', eyebrow: 'Sign in', title: 'Sign in' },
  { path: '/forgot', eyebrow: 'Password', title: 'Forgot your password?' },
  { path: '/reset/__placeholder', eyebrow: 'Password', title: 'Choose a new password' },
  { path: '/invite/__placeholder', eyebrow: 'Ruvo', title: 'Join Ruvo' },
  { path: '/onboarding', eyebrow: 'Setup', title: "Let's set up your business." },
  { path: '/portal', eyebrow: 'Customer portal', title: 'Customer portal' },
  { path: '/review', eyebrow: 'Review', title: 'Leave a review' },
  { path: '/ref/_', eyebrow: 'Referral', title: 'Ruvo' },
  { path: '/hvac', eyebrow: 'Ruvo for HVAC', title: 'Your AI Front Desk' },
  { path: '/plumbers', eyebrow: 'Ruvo for Plumbers', title: 'Your AI Front Desk' },
  { path: '/cleaning', eyebrow: 'Ruvo for Cleaning Companies', title: 'Your AI Front Desk' },
  { path: '/operator', eyebrow: 'Operator', title: 'Daily run' },
];

const DASHBOARD_ROUTES: readonly RouteEntry[] = [
  { path: '/dashboard', eyebrow: 'Today', title: 'Home' },
  { path: '/dashboard/admin/roster', eyebrow: 'Other businesses', title: 'Every shop at a glance.' },
  { path: '/dashboard/appointments', eyebrow: 'Appointments', title: "What's on your books." },
  { path: '/dashboard/approvals', eyebrow: 'Inbox', title: 'Approvals' },
  { path: '/dashboard/calls', eyebrow: 'Call logs', title: 'Every call, on the record.' },
  { path: '/dashboard/campaigns', eyebrow: 'Customers', title: 'Campaigns' },
  { path: '/dashboard/content', eyebrow: 'Website', title: 'Website' },
  { path: '/dashboard/conversations', eyebrow: 'Conversations', title: 'Every customer conversation.' },
  { path: '/dashboard/conversations/_', eyebrow: 'Conversations', title: 'Conversation' },
  { path: '/dashboard/customers', eyebrow: 'Customers', title: 'Everyone who has ever called you.' },
  { path: '/dashboard/digest', eyebrow: 'Morning summary', title: 'What happened overnight.' },
  { path: '/dashboard/help', eyebrow: 'Help', title: 'How to use Ruvo.' },
  { path: '/dashboard/insights', eyebrow: 'Grow', title: 'Insights' },
  { path: '/dashboard/learning', eyebrow: 'Knowledge', title: 'Learning' },
  { path: '/dashboard/live/_', eyebrow: 'Live', title: 'Live web chat' },
  { path: '/dashboard/marketing', eyebrow: 'Marketing · Outreach', title: 'New customers, warmed up.' },
  { path: '/dashboard/notifications', eyebrow: 'Inbox', title: 'Notifications' },
  { path: '/dashboard/quotes', eyebrow: 'Quotes', title: 'Estimates your customer can approve and pay.' },
  { path: '/dashboard/reports', eyebrow: 'This week', title: 'How the shop is doing.' },
  { path: '/dashboard/reviews', eyebrow: 'Reputation', title: 'Reviews' },
  { path: '/dashboard/routes', eyebrow: 'Calendar', title: "Today's route" },
  { path: '/dashboard/tickets', eyebrow: 'Tickets', title: 'Problems from calls and texts, in one queue.' },
  { path: '/dashboard/tickets/_', eyebrow: 'Tickets', title: 'Ticket' },
  { path: '/dashboard/voice', eyebrow: 'Phone', title: 'Voice' },
  { path: '/dashboard/settings', eyebrow: 'Settings', title: 'Settings' },
];

const SETTINGS_ROUTES: readonly RouteEntry[] = [
  { path: 'billing', eyebrow: 'Subscription', title: 'Billing' },
  { path: 'branding', eyebrow: 'Add-on · Brand & domain', title: 'Your name on every surface.' },
  { path: 'business', eyebrow: 'Workspace', title: 'Business profile' },
  { path: 'calls', eyebrow: 'Voice', title: 'Calls & answering' },
  { path: 'channels', eyebrow: 'Connections', title: 'Messaging channels' },
  { path: 'compliance', eyebrow: 'Add-on · HIPAA', title: 'Healthcare handling requirements.' },
  { path: 'deep-dive', eyebrow: 'Settings · Knowledge', title: 'Profession Deep Dive' },
  { path: 'financing', eyebrow: 'Settings', title: 'Financing' },
  { path: 'integrations', eyebrow: 'Connections', title: 'Integrations' },
  { path: 'lead-list', eyebrow: 'Add-on · Lead list import', title: 'Find local businesses to contact.' },
  { path: 'locations', eyebrow: 'Workspace', title: 'Locations' },
  { path: 'marketing', eyebrow: 'Grow', title: 'Competitor & seasonal' },
  { path: 'mode', eyebrow: 'Safety', title: 'How Ruvo answers' },
  { path: 'niche', eyebrow: 'Add-on · Knowledge pack', title: 'Train Ruvo on a second trade.' },
  { path: 'notifications', eyebrow: 'Alerts', title: 'Notifications' },
  { path: 'onboarding', eyebrow: 'Settings', title: 'Setup links' },
  { path: 'payments', eyebrow: 'Money', title: 'Customer payments' },
  { path: 'privacy', eyebrow: 'Privacy', title: 'Your data, your terms' },
  { path: 'profile', eyebrow: 'Account', title: 'Your profile' },
  { path: 'refer', eyebrow: 'One free month each', title: 'Refer a business' },
  { path: 'reputation', eyebrow: 'Add-on · Reputation defense', title: 'Same-day, when it matters.' },
  { path: 'sales', eyebrow: 'Workspace', title: 'Sales psychology' },
  { path: 'screening', eyebrow: 'Voice', title: 'Inbound screening' },
  { path: 'security', eyebrow: 'Account', title: 'Sign-in security' },
  { path: 'staff', eyebrow: 'Team', title: 'Staff access' },
  { path: 'texting', eyebrow: 'Customer SMS', title: 'Texting' },
  { path: 'ticketing', eyebrow: 'Settings', title: 'Tickets' },
  { path: 'utility-cis', eyebrow: 'Settings', title: 'Utility billing & outages' },
  { path: 'widget', eyebrow: 'Chat widget', title: 'What visitors see on your site' },
  { path: 'workflows', eyebrow: 'Add-on · Custom workflows', title: 'Bespoke automation, your way.' },
].map((entry) => ({ ...entry, path: `/dashboard/settings/${entry.path}` }));

export const ROUTES: readonly RouteEntry[] = [...PUBLIC_ROUTES, ...DASHBOARD_ROUTES, ...SETTINGS_ROUTES];

/** The route entry for an exported route path (with or without a trailing slash). */
export function routeEntry(path: string): RouteEntry {
  const key = path.length > 1 ? path.replace(/\/+$/, '') : path;
  const entry = ROUTES.find((route) => route.path === key);
  if (!entry) throw new Error(`unknown route ${path}`);
  return entry;
}
