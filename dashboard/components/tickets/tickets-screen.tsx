'use client';

import Link from 'next/link';
import { useState, type FormEvent } from 'react';
import useSWR, { useSWRConfig } from 'swr';
import { useUser } from '@/components/auth/use-auth-store';
import { FilterChips } from '@/components/list-tools/filter-chips';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { Button } from '@/components/ui/button';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeaderWithNext } from '@/components/ui/page-header-with-next';
import { PageState } from '@/components/ui/page-state';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import { fetchKey } from '@/lib/fetch-key';
import { routePath } from '@/lib/routes';
import { SETTINGS_KEY } from '@/lib/settings/types';
import {
  effectiveView,
  queuePath,
  readTicketList,
  ticketViews,
  visibleTickets,
  type TicketView,
} from '@/lib/tickets/queue';
import { TicketRow } from './ticket-row';

function TicketsOff({ onTurnOn, busy }: { onTurnOn: () => void; busy: boolean }) {
  return (
    <PageState
      kind="empty"
      title="Tickets are off"
      description="Turn on Tickets to log problems from calls and texts."
      action={
        <div className="flex flex-wrap items-center justify-center gap-3">
          <Button onClick={onTurnOn} disabled={busy}>
            {busy ? 'Turning on…' : 'Turn on tickets'}
          </Button>
          <Link href={routePath('settings-ticketing')} className="text-body text-ruvo-brass hover:text-ruvo-text">
            Open ticket settings
          </Link>
        </div>
      }
    />
  );
}

/** The ticket queue: views, opening a ticket by hand, and switching tickets on when they are off. */
export function TicketsScreen() {
  const toast = useToast();
  const { mutate } = useSWRConfig();
  const userId = useUser()?.id ?? null;
  const settings = useDashboardSettings({ refreshInterval: 0 });
  const staffCount = settings.data?.staff_count;
  const [chosen, setChosen] = useState<TicketView>('open');
  const view = effectiveView(chosen, staffCount);
  // Mine no longer offered: the choice itself returns to Open, so it does not come back with a later count.
  if (view !== chosen && settings.data !== undefined) setChosen(view);
  const path = queuePath(view, userId);
  const queue = useSWR(path, fetchKey, { revalidateOnFocus: false });
  const [summary, setSummary] = useState('');
  const [busy, setBusy] = useState<'on' | 'new' | null>(null);

  async function turnOn() {
    if (busy) return;
    setBusy('on');
    try {
      await api.patchSettings({ ticketing_enabled: true });
      toast({ kind: 'success', title: 'Tickets are on' });
      await Promise.all([mutate(SETTINGS_KEY), queue.mutate()]);
    } catch (error) {
      toast({
        kind: 'error',
        title: "Couldn't turn on tickets",
        description: apiMessageOr(error, "Couldn't turn on tickets."),
      });
    } finally {
      setBusy(null);
    }
  }

  async function openTicket(event: FormEvent) {
    event.preventDefault();
    const text = summary.trim();
    if (busy || text === '') return;
    setBusy('new');
    try {
      await api.openTicket(text);
      setSummary('');
      toast({ kind: 'success', title: 'Ticket opened' });
      await queue.mutate();
    } catch (error) {
      toast({
        kind: 'error',
        title: 'Ticket not created',
        description: apiMessageOr(error, "Couldn't open the ticket."),
      });
    } finally {
      setBusy(null);
    }
  }

  const header = (
    <PageHeaderWithNext
      eyebrow="Tickets"
      title="Problems from calls and texts, in one queue."
      kicker="Ruvo logs the ticket. You approve any message back to the caller."
      pathname={routePath('tickets')}
    />
  );

  if (queue.data === undefined && !queue.error) {
    return (
      <PageContainer data-screen="tickets">
        {header}
        <PageState kind="loading" />
      </PageContainer>
    );
  }
  if (queue.error) {
    return (
      <PageContainer data-screen="tickets">
        {header}
        <PageState kind="error" title="Couldn't load tickets" description="Try again in a moment." />
      </PageContainer>
    );
  }

  const list = readTicketList(queue.data);
  if (!list.enabled) {
    return (
      <PageContainer data-screen="tickets">
        {header}
        <TicketsOff onTurnOn={() => void turnOn()} busy={busy === 'on'} />
      </PageContainer>
    );
  }

  const rows = visibleTickets(list.tickets, view, userId);
  return (
    <PageContainer data-screen="tickets">
      {header}
      <FilterChips options={ticketViews(staffCount)} value={view} onChange={setChosen} label="Ticket views" />
      <form onSubmit={(event) => void openTicket(event)} className="flex flex-wrap gap-2">
        <input
          value={summary}
          onChange={(event) => setSummary(event.target.value)}
          placeholder="Short summary of the problem"
          aria-label="Short summary of the problem"
          className="ruvo-field min-h-11 min-w-0 flex-1 px-3 py-2 text-body"
        />
        <Button type="submit" disabled={busy !== null || summary.trim() === ''}>
          New ticket
        </Button>
      </form>
      {rows.length === 0 ? (
        <PageState
          kind="empty"
          title="No tickets in this view"
          description="When a caller reports a problem, it lands here. You can also type a short summary above and tap New ticket."
        />
      ) : (
        <ul className="ruvo-ledger flex flex-col">
          {rows.map((ticket) => (
            <TicketRow key={ticket.id} ticket={ticket} />
          ))}
        </ul>
      )}
    </PageContainer>
  );
}
