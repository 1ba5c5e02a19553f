// What the settings hub shows, decided from the settings record and the role: its rows in their three groups, the
// add-on shortcuts, and the accounts still to connect.
import { canManageBilling, canManageStaff } from '../auth/roles';
import { cents } from '../format';
import { routePath, type RouteId } from '../routes';
import {
  INTEGRATION_TILES,
  integrationAccountLabel,
  integrationState,
  isIntegrationConnectable,
  isIntegrationConnected,
  type IntegrationState,
} from './integrations';
import type { DashboardSettings } from './types';
import { connectedCalendarsLabel } from '../calendar/normalise';

export type HubRowId =
  | 'help'
  | 'profile'
  | 'security'
  | 'business'
  | 'learning'
  | 'sales'
  | 'notifications'
  | 'marketing'
  | 'staff'
  | 'integrations'
  | 'utility'
  | 'ticketing'
  | 'channels'
  | 'texting'
  | 'calls'
  | 'widget'
  | 'billing'
  | 'payments'
  | 'locations'
  | 'roster'
  | 'screening'
  | 'account'
  | 'refer'
  | 'privacy';

export interface HubRow {
  readonly id: string;
  readonly title: string;
  readonly subtitle: string;
  readonly href: string;
  /** Opens outside the dashboard. */
  readonly external?: boolean;
}

export type HubGroup = 'first' | 'workspace' | 'advanced';

interface RowSpec {
  id: HubRowId;
  title: string;
  /** The screen the row opens; the account row opens the account page outside the dashboard instead. */
  route?: RouteId;
  subtitle?: string;
}

const ROWS: readonly RowSpec[] = [
  {
    id: 'help',
    title: 'Help centre',
    subtitle: 'How-to articles, and a bot that only answers from them.',
    route: 'help',
  },
  {
    id: 'profile',
    title: 'Your profile',
    subtitle: 'Your name, sign-in email and password.',
    route: 'settings-profile',
  },
  {
    id: 'security',
    title: 'Sign-in security',
    subtitle: 'Authenticator, recovery codes, and SSO.',
    route: 'settings-security',
  },
  {
    id: 'business',
    title: 'Business profile',
    subtitle: 'Hours, services, pricing, tone.',
    route: 'settings-business',
  },
  {
    id: 'learning',
    title: 'Learning',
    subtitle: "Weekly suggestions from last week's owner replies. You approve.",
    route: 'learning',
  },
  {
    id: 'sales',
    title: 'Sales psychology',
    subtitle: 'Style, packages you entered, honest objection handling.',
    route: 'settings-sales',
  },
  {
    id: 'notifications',
    title: 'Notifications',
    subtitle: 'What alerts you get and when.',
    route: 'settings-notifications',
  },
  {
    id: 'marketing',
    title: 'Competitor & seasonal',
    subtitle: 'Weekly briefs and seasonal drafts. Off until you turn them on.',
    route: 'settings-marketing',
  },
  { id: 'staff', title: 'Staff list', route: 'settings-staff' },
  { id: 'integrations', title: 'Integrations', route: 'settings-integrations' },
  {
    id: 'utility',
    title: 'Utility billing & outages',
    subtitle: 'For water utilities: connect billing and outage systems.',
    route: 'settings-utility-cis',
  },
  {
    id: 'ticketing',
    title: 'Tickets',
    subtitle: 'Log problems from calls. Off until you turn it on.',
    route: 'settings-ticketing',
  },
  {
    id: 'channels',
    title: 'Messaging channels',
    subtitle: 'Phone number, email domain, test sends.',
    route: 'settings-channels',
  },
  {
    id: 'texting',
    title: 'Texting',
    subtitle: 'Customer SMS. Off until you turn each feature on.',
    route: 'settings-texting',
  },
  {
    id: 'calls',
    title: 'Calls & answering',
    subtitle: 'Always / after-hours / overflow, recordings, deposits.',
    route: 'settings-calls',
  },
  {
    id: 'widget',
    title: 'Chat widget',
    subtitle: 'Colors, greeting, behaviour on your website.',
    route: 'settings-widget',
  },
  { id: 'billing', title: 'Billing', route: 'settings-billing' },
  {
    id: 'payments',
    title: 'Customer payments',
    subtitle: 'Let customers pay a quote from their phone.',
    route: 'settings-payments',
  },
  {
    id: 'locations',
    title: 'Locations',
    subtitle: 'Shops and yards for a multi-truck company.',
    route: 'settings-locations',
  },
  { id: 'roster', title: 'Other businesses', subtitle: 'Every shop under this account.', route: 'admin-roster' },
  {
    id: 'screening',
    title: 'Inbound screening',
    subtitle: 'Blocklist, allowlist, and screened spam calls.',
    route: 'settings-screening',
  },
  {
    id: 'account',
    title: 'Account & password',
    subtitle: 'Your plan and password are managed on your online account.',
  },
  {
    id: 'refer',
    title: 'Refer a business',
    subtitle: 'Credit when a business you refer subscribes.',
    route: 'settings-refer',
  },
  {
    id: 'privacy',
    title: 'Privacy & data export',
    subtitle: 'Download everything Ruvo stores for this workspace.',
    route: 'settings-privacy',
  },
];

const FIRST_TARGETS = new Set((['settings-business', 'settings-channels', 'settings-calls'] as const).map(routePath));
const ADVANCED_TARGETS = new Set(
  (['settings-utility-cis', 'settings-payments', 'settings-integrations', 'settings-security'] as const).map(routePath),
);

export function hubGroupOf(row: Pick<HubRow, 'href'>): HubGroup {
  if (FIRST_TARGETS.has(row.href)) return 'first';
  if (ADVANCED_TARGETS.has(row.href)) return 'advanced';
  return 'workspace';
}

/** "1 person", else "<n> people"; a missing count is 0. */
export function staffSubtitle(count: unknown): string {
  const n = typeof count === 'number' && Number.isFinite(count) ? count : 0;
  return n === 1 ? '1 person' : `${n} people`;
}

export function billingSubtitle(billing: DashboardSettings['billing']): string {
  if (!billing) return '—';
  return `${billing.plan_label ?? ''} · ${cents(billing.monthly_cents)}/mo`;
}

/** The connected integrations by short name, joined by " · "; "None connected" when none is. */
export const connectedSummary = connectedCalendarsLabel;

export interface HubGroups {
  first: HubRow[];
  workspace: HubRow[];
  advanced: HubRow[];
}

/** The hub's rows for the role, sorted into their groups in table order. */
export function hubRows(record: DashboardSettings, role: string | null | undefined, accountPage: string): HubGroups {
  const groups: HubGroups = { first: [], workspace: [], advanced: [] };
  for (const spec of ROWS) {
    if (spec.id === 'staff' && !canManageStaff(role)) continue;
    if (spec.id === 'billing' && !canManageBilling(role)) continue;
    const row: HubRow = {
      id: spec.id,
      title: spec.title,
      href: spec.route ? routePath(spec.route) : accountPage,
      external: !spec.route || undefined,
      subtitle: subtitleOf(spec, record),
    };
    groups[hubGroupOf(row)].push(row);
  }
  return groups;
}

function subtitleOf(spec: RowSpec, record: DashboardSettings): string {
  switch (spec.id) {
    case 'staff':
      return staffSubtitle(record.staff_count);
    case 'integrations':
      return connectedSummary(record.integrations);
    case 'billing':
      return billingSubtitle(record.billing);
    default:
      return spec.subtitle ?? '';
  }
}

export const ADDON_ROWS: readonly HubRow[] = [
  {
    id: 'deep-dive',
    title: 'Profession Deep Dive',
    subtitle: 'A self-paced interview of about 60 to 90 minutes about how your trade works.',
    href: routePath('settings-deep-dive'),
  },
  {
    id: 'knowledge-pack',
    title: 'Knowledge pack',
    subtitle: 'Train Ruvo from your listing, services, and FAQ.',
    href: routePath('settings-niche'),
  },
  {
    id: 'extra-location',
    title: 'Extra shop location',
    subtitle: 'Second yard or storefront on this account.',
    href: routePath('settings-locations'),
  },
  {
    id: 'review-emails',
    title: 'Review request emails',
    subtitle: 'Email a Google review link after completed jobs.',
    href: routePath('settings-business'),
  },
  {
    id: 'sms-follow-ups',
    title: 'SMS follow-ups',
    subtitle: 'Reminders, thank-yous, and review texts. You turn them on.',
    href: routePath('settings-texting'),
  },
];

export interface ConnectRow {
  readonly id: string;
  readonly title: string;
  readonly subtitle: string;
  readonly dot: 'warn' | 'info';
  readonly state: IntegrationState;
  readonly pill: string;
  /** The pill is shown dimmed and cannot be clicked. */
  readonly pillDisabled: boolean;
}

/** The integrations not yet connected, in tile order, as rows of "Connect your accounts". */
export function connectRows(record: DashboardSettings): ConnectRow[] {
  return INTEGRATION_TILES.filter((tile) => !isIntegrationConnected(record, tile.id)).map((tile) => {
    const state = integrationState(record, tile.id);
    const label = integrationAccountLabel(record, tile.id);
    const subtitle =
      state === 'setup_needed'
        ? 'Coming soon'
        : state === 'connected'
          ? label
            ? `Connected as ${label}`
            : 'Connected'
          : tile.setupNote;
    return {
      id: tile.id,
      title: `Connect ${tile.name}`,
      subtitle,
      dot: isIntegrationConnectable(record, tile.id) ? 'warn' : 'info',
      state,
      pill: state === 'setup_needed' ? 'Coming soon' : `Connect ${tile.name}`,
      pillDisabled: state === 'setup_needed',
    };
  });
}

/** The hub's eyebrow: the plan tier in capitals and " plan". */
export function planEyebrow(record: DashboardSettings): string {
  const tier = typeof record.client?.plan_tier === 'string' ? record.client.plan_tier : '';
  return `${tier.toUpperCase()} plan`.trim();
}
