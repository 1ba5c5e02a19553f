'use client';

import {
  BadgeDollarSign,
  Bell,
  BookOpen,
  Building2,
  CalendarClock,
  CreditCard,
  FileText,
  GraduationCap,
  HandCoins,
  KeyRound,
  LifeBuoy,
  Link2,
  MapPin,
  MessageSquare,
  MessagesSquare,
  Phone,
  PlugZap,
  ShieldCheck,
  ShieldAlert,
  Sparkles,
  Store,
  Ticket,
  TrendingUp,
  User,
  UserPlus,
  Users,
  Droplets,
  Mail,
  type LucideIcon,
} from 'lucide-react';
import Link from 'next/link';
import type { ReactNode } from 'react';
import { useUser } from '@/components/auth/use-auth-store';
import { Button } from '@/components/ui/button';
import { Card } from '@/components/ui/card';
import { Disclosure } from '@/components/ui/disclosure';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeader } from '@/components/ui/page-header';
import { PageState } from '@/components/ui/page-state';
import { canOpenSettings, OWNER_ONLY_BODY, OWNER_ONLY_TITLE, signOut } from '@/lib/auth';
import { cn } from '@/lib/cn';
import { deployment } from '@/lib/deployment';
import { routePath } from '@/lib/routes';
import { ADDON_ROWS, connectRows, hubRows, planEyebrow, type HubRow } from '@/lib/settings/hub';
import type { DashboardSettings } from '@/lib/settings/types';
import { SettingsRow } from './settings-row';
import { useDashboardSettings } from './use-dashboard-settings';
import { useAnsweringModeInfo } from './use-workspace-snapshot';

const ROW_ICONS: Record<string, LucideIcon> = {
  help: LifeBuoy,
  profile: User,
  security: ShieldCheck,
  business: Building2,
  learning: GraduationCap,
  sales: TrendingUp,
  notifications: Bell,
  marketing: Sparkles,
  staff: Users,
  integrations: PlugZap,
  utility: Droplets,
  ticketing: Ticket,
  channels: MessagesSquare,
  texting: MessageSquare,
  calls: Phone,
  widget: MessageSquare,
  billing: CreditCard,
  payments: HandCoins,
  locations: MapPin,
  roster: Store,
  screening: ShieldAlert,
  account: KeyRound,
  refer: UserPlus,
  privacy: FileText,
  'deep-dive': BookOpen,
  'knowledge-pack': GraduationCap,
  'extra-location': MapPin,
  'review-emails': Mail,
  'sms-follow-ups': CalendarClock,
};

function Rows({ rows }: { rows: HubRow[] }) {
  return (
    <div className="flex flex-col">
      {rows.map((row) => (
        <SettingsRow
          key={`${row.id}-${row.href}`}
          href={row.href}
          external={row.external}
          icon={ROW_ICONS[row.id] ?? BadgeDollarSign}
          title={row.title}
          subtitle={row.subtitle}
        />
      ))}
    </div>
  );
}

function Section({ eyebrow, trailing, children }: { eyebrow: string; trailing?: ReactNode; children?: ReactNode }) {
  return (
    <section className="ruvo-ledger flex flex-col gap-2 p-4" aria-label={eyebrow}>
      <div className="flex items-center justify-between gap-3">
        <h2 className="ruvo-eyebrow">{eyebrow}</h2>
        {trailing}
      </div>
      {children}
    </section>
  );
}

function ModeCard() {
  const mode = useAnsweringModeInfo();
  return (
    <Card interactive tone="warm">
      <Link href={routePath('settings-mode')} className="flex items-start justify-between gap-4" data-mode={mode.mode}>
        <span className="flex flex-col gap-1.5">
          <span className="inline-flex items-center gap-2 text-label font-semibold tracking-wide text-ruvo-text-secondary">
            <span aria-hidden="true" className={cn('ruvo-dot', `ruvo-dot-${mode.kind}`)} />
            {mode.label}
          </span>
          <span className="ruvo-serif text-heading text-ruvo-text">{mode.heading}</span>
          <span className="text-body text-ruvo-text-secondary">{mode.detail}</span>
        </span>
        <span className="shrink-0 text-body font-medium text-ruvo-brass">Change →</span>
      </Link>
    </Card>
  );
}

function ConnectAccounts({ record }: { record: DashboardSettings }) {
  const rows = connectRows(record);
  if (rows.length === 0) return null;
  return (
    <Section
      eyebrow="Connect your accounts"
      trailing={
        <Link
          href={routePath('settings-integrations')}
          className="text-body font-medium text-ruvo-brass hover:text-ruvo-text"
        >
          Open integrations
        </Link>
      }
    >
      <div className="flex flex-col">
        {rows.map((row) => (
          <Link
            key={row.id}
            href={routePath('settings-integrations')}
            data-integration={row.id}
            className="ruvo-ledger-row flex min-h-14 items-center gap-3 px-1 py-3 hover:bg-white/[0.02]"
          >
            <span aria-hidden="true" data-dot={row.dot} className={cn('ruvo-dot shrink-0', `ruvo-dot-${row.dot}`)} />
            <span className="flex min-w-0 flex-1 flex-col">
              <span className="text-body text-ruvo-text">{row.title}</span>
              <span className="text-label text-ruvo-text-secondary">{row.subtitle}</span>
            </span>
            <span
              aria-disabled={row.pillDisabled || undefined}
              className={cn(
                'shrink-0 rounded-full border px-3 py-1 text-label font-medium',
                row.pillDisabled
                  ? 'pointer-events-none border-ruvo-border text-ruvo-text-muted opacity-60'
                  : 'border-ruvo-rule-strong text-ruvo-brass',
              )}
            >
              {row.pill}
            </span>
          </Link>
        ))}
      </div>
    </Section>
  );
}

export interface SettingsScreenProps {
  /** The guided tour's replay button (placed beside Sign out). */
  tourReplay?: ReactNode;
}

function Hub({ role, tourReplay }: { role: string | undefined } & SettingsScreenProps) {
  const { data, error, mutate } = useDashboardSettings({ refreshInterval: 0 });
  if (!data && error) {
    return (
      <PageState
        kind="error"
        title="Couldn't load your settings"
        description="Check your internet and try again."
        action={<Button onClick={() => void mutate()}>Try again</Button>}
      />
    );
  }
  if (!data) return <PageState kind="loading" />;
  const groups = hubRows(data, role, deployment.account_page);
  return (
    <>
      <PageHeader
        eyebrow={planEyebrow(data)}
        title={data.client?.name ?? ''}
        kicker="The two or three things that keep Ruvo speaking for your shop."
        actions={
          <Link
            href={routePath('settings-business')}
            className="ruvo-button-primary inline-flex min-h-11 items-center px-4 text-body"
          >
            Edit hours &amp; services
          </Link>
        }
      />
      <ModeCard />
      <ConnectAccounts record={data} />
      <Section eyebrow="Set up first">
        <Rows rows={groups.first} />
      </Section>
      <Disclosure summary="More settings">
        <div className="flex flex-col gap-4">
          <Section eyebrow="Workspace">
            <Rows rows={groups.workspace} />
          </Section>
          {groups.advanced.length > 0 ? (
            <Disclosure summary="Advanced — For your IT or web person">
              <Section eyebrow="Advanced">
                <Rows rows={groups.advanced} />
              </Section>
            </Disclosure>
          ) : null}
        </div>
      </Disclosure>
      <Section eyebrow="Add-ons">
        <Rows rows={[...ADDON_ROWS]} />
      </Section>
      <div className="flex flex-wrap items-center gap-3">
        {tourReplay}
        <Button kind="ghost" onClick={() => void signOut()}>
          Sign out
        </Button>
      </div>
    </>
  );
}

/** The settings hub: owners and managers only; others see the owner-only notice. */
export function SettingsScreen({ tourReplay }: SettingsScreenProps) {
  const user = useUser();
  const role = user?.role;
  return (
    <PageContainer data-screen="settings-hub">
      {canOpenSettings(role) ? (
        <Hub role={role} tourReplay={tourReplay} />
      ) : (
        <EmptyStateCard title={OWNER_ONLY_TITLE} description={OWNER_ONLY_BODY} />
      )}
    </PageContainer>
  );
}
