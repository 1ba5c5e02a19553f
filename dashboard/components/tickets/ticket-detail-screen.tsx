'use client';

import Link from 'next/link';
import { usePathname, useSearchParams } from 'next/navigation';
import { useState, type FormEvent } from 'react';
import useSWR from 'swr';
import { useUser } from '@/components/auth/use-auth-store';
import { ExternalLink } from '@/components/forms/external-link';
import { useBusyAction } from '@/components/settings/use-busy-action';
import { Button } from '@/components/ui/button';
import { Card, SectionCard } from '@/components/ui/card';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeader } from '@/components/ui/page-header';
import { PageState } from '@/components/ui/page-state';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import { fetchKey } from '@/lib/fetch-key';
import { conversationHref, placeholderValue } from '@/lib/placeholder';
import { routePath } from '@/lib/routes';
import {
  approvesCallerMessage,
  callHref,
  copyLinkOf,
  copyOutLine,
  noteLines,
  showsCopyOut,
  TICKET_STATUSES,
  ticketFacts,
} from '@/lib/tickets/detail';
import { ticketPath } from '@/lib/tickets/paths';
import { readTicket, statusLabel } from '@/lib/tickets/queue';
import type { Ticket } from '@/lib/tickets/types';

const LINK = 'text-body font-medium text-ruvo-brass hover:text-ruvo-text';

function AllTickets() {
  return (
    <Link href={routePath('tickets')} className={`${LINK} self-start`}>
      All tickets
    </Link>
  );
}

function CopyOut({ ticket }: { ticket: Ticket }) {
  const link = copyLinkOf(ticket.sync_external_url);
  return (
    <p data-copy-out className="text-body text-ruvo-text-secondary">
      {copyOutLine(ticket.sync_status, ticket.sync_provider)}
      {ticket.sync_error ? ` ${ticket.sync_error}` : ''}
      {link ? (
        <>
          {' '}
          <ExternalLink href={link}>Open the copy</ExternalLink>
        </>
      ) : null}
    </p>
  );
}

/** One ticket: its facts and history, its status, who is on it, notes, and the message back to the caller. */
export function TicketDetailScreen() {
  const toast = useToast();
  const role = useUser()?.role;
  const search = useSearchParams()?.toString() ?? '';
  const id = placeholderValue('ticket', usePathname() ?? '', search) ?? '';
  const { data, error, mutate } = useSWR(id ? ticketPath(id) : null, fetchKey, { revalidateOnFocus: false });
  const { busy, run } = useBusyAction();
  const [note, setNote] = useState('');
  // The page says which route and which ticket it is, in every state.
  const frame = { 'data-screen': 'ticket', 'data-route': routePath('ticket'), 'data-route-value': id || undefined };

  if (id && data === undefined && !error) {
    return (
      <PageContainer {...frame}>
        <PageState kind="loading" />
      </PageContainer>
    );
  }
  const ticket = id && !error ? readTicket(data) : null;
  if (!ticket) {
    return (
      <PageContainer {...frame}>
        <AllTickets />
        <PageState
          kind="error"
          title="Ticket not found"
          description="It may have been removed, or you may not be assigned to it."
        />
      </PageContainer>
    );
  }

  /** Runs one change at a time: on success the ticket is read again, then the toast shows. */
  function act(slot: string, call: () => Promise<unknown>, done: string, after?: () => void) {
    void run(slot, async () => {
      try {
        await call();
      } catch (failure) {
        toast({ kind: 'error', title: 'Not saved', description: apiMessageOr(failure, "Couldn't save.") });
        return;
      }
      after?.();
      await mutate();
      toast({ kind: 'success', title: done });
    });
  }

  function addNote(event: FormEvent) {
    event.preventDefault();
    const body = note.trim();
    if (body === '') return;
    act(
      'note',
      () => api.addTicketNote(id, body),
      'Note saved',
      () => setNote(''),
    );
  }

  const idle = busy === null;
  return (
    <PageContainer {...frame}>
      <AllTickets />
      <PageHeader
        eyebrow={ticket.display_number}
        title={ticket.summary}
        kicker={`${statusLabel(ticket.status)} · ${ticket.priority} · ${ticket.channel}`}
      />
      {ticket.shadowed ? (
        <p className="text-body text-ruvo-warn">Logged in watch-first mode. Ruvo will not text the caller.</p>
      ) : null}
      {showsCopyOut(ticket) ? <CopyOut ticket={ticket} /> : null}
      {ticket.description ? <p className="whitespace-pre-wrap text-body text-ruvo-text">{ticket.description}</p> : null}
      <Card tone="ledger">
        <dl className="grid grid-cols-1 gap-3 sm:grid-cols-2">
          {ticketFacts(ticket).map(([label, value]) => (
            <div key={label} data-fact={label} className="flex flex-col gap-0.5">
              <dt className="text-label text-ruvo-text-muted">{label}</dt>
              <dd className="text-body text-ruvo-text">{value}</dd>
            </div>
          ))}
        </dl>
      </Card>
      {ticket.conversation_id || ticket.call_sid ? (
        <div className="flex flex-wrap gap-4">
          {ticket.conversation_id ? (
            <Link href={conversationHref(ticket.conversation_id)} className={LINK}>
              Conversation
            </Link>
          ) : null}
          {ticket.call_sid ? (
            <Link href={callHref(ticket.call_sid)} className={LINK}>
              Call
            </Link>
          ) : null}
        </div>
      ) : null}
      {approvesCallerMessage(role, ticket) ? (
        <SectionCard title="Approve this message before Ruvo texts the caller">
          <p data-caller-message className="mb-3 whitespace-pre-wrap text-body text-ruvo-text">
            {ticket.caller_notify_body}
          </p>
          <div className="flex flex-wrap gap-2">
            <Button
              disabled={!idle}
              onClick={() => act('approve', () => api.approveCallerMessage(id), 'Caller message approved')}
            >
              Approve &amp; send
            </Button>
            <Button
              kind="ghost"
              disabled={!idle}
              onClick={() => act('skip', () => api.skipCallerMessage(id), 'Caller message skipped')}
            >
              Don&apos;t text them
            </Button>
          </div>
        </SectionCard>
      ) : null}
      <div className="flex flex-wrap gap-2" role="group" aria-label="Status">
        {TICKET_STATUSES.map((status) => (
          <Button
            key={status}
            kind="ghost"
            data-status={status}
            disabled={!idle || status === ticket.status}
            onClick={() => act('status', () => api.setTicketStatus(id, status), `Marked ${statusLabel(status)}`)}
          >
            {statusLabel(status)}
          </Button>
        ))}
        <Button disabled={!idle} onClick={() => act('claim', () => api.claimTicket(id), 'You claimed this ticket')}>
          I&apos;m on it
        </Button>
      </div>
      <form onSubmit={addNote} className="flex flex-col gap-2">
        <label htmlFor="ticket-note" className="text-label text-ruvo-text-secondary">
          Internal note
        </label>
        <textarea
          id="ticket-note"
          rows={3}
          value={note}
          onChange={(event) => setNote(event.target.value)}
          className="ruvo-field px-3 py-2 text-body"
        />
        <Button type="submit" className="self-start" disabled={!idle || note.trim() === ''}>
          Add note
        </Button>
      </form>
      {ticket.notes.length > 0 ? (
        <SectionCard title="History">
          <ol className="flex flex-col gap-3">
            {ticket.notes.map((entry) => {
              const lines = noteLines(entry);
              return (
                <li key={entry.id} data-note={entry.id} className="flex flex-col gap-0.5">
                  <span className="text-label text-ruvo-text-muted">{lines.heading}</span>
                  <span className="whitespace-pre-wrap text-body text-ruvo-text">{lines.text}</span>
                </li>
              );
            })}
          </ol>
        </SectionCard>
      ) : null}
    </PageContainer>
  );
}
