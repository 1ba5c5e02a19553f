'use client';

import { useState } from 'react';
import useSWR from 'swr';
import { Button } from '@/components/ui/button';
import { Card } from '@/components/ui/card';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeader } from '@/components/ui/page-header';
import { PageState } from '@/components/ui/page-state';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import {
  approvalToast,
  draftHeading,
  draftRecipientLine,
  draftSubject,
  DRAFTS_KEY,
  isApprovable,
  readDrafts,
  type OutboundDraft,
} from '@/lib/approvals/drafts';
import { fetchKey } from '@/lib/fetch-key';

function DraftCard({ draft, approving, onApprove }: { draft: OutboundDraft; approving: boolean; onApprove(): void }) {
  return (
    <Card tone="ledger" className="flex flex-col gap-2">
      <div data-draft={draft.id} className="flex flex-col gap-2">
        <p className="ruvo-eyebrow">{draftHeading(draft)}</p>
        <h2 className="text-body font-semibold text-ruvo-text">{draftSubject(draft)}</h2>
        <p className="text-label text-ruvo-text-secondary">{draftRecipientLine(draft)}</p>
        <pre className="font-mono text-label whitespace-pre-wrap text-ruvo-text">{draft.body}</pre>
        {draft.blocked_reason ? <p className="text-label text-ruvo-warn">{draft.blocked_reason}</p> : null}
        {isApprovable(draft) ? (
          <Button className="self-start" disabled={approving} onClick={onApprove}>
            {approving ? 'Approving…' : 'Approve'}
          </Button>
        ) : null}
      </div>
    </Card>
  );
}

/** The drafted customer messages that wait for the owner's approval before anything is sent. */
export function ApprovalsScreen() {
  const toast = useToast();
  const { data, error, mutate } = useSWR(DRAFTS_KEY, fetchKey, { revalidateOnFocus: false });
  const [approving, setApproving] = useState<string | null>(null);

  async function approve(id: string) {
    if (approving !== null) return;
    setApproving(id);
    try {
      const reply = await api.approveOutboundDraft(id);
      await mutate();
      toast(approvalToast(reply));
    } catch (failure) {
      toast({ kind: 'error', title: "Couldn't approve", description: apiMessageOr(failure, 'Try again in a moment.') });
    } finally {
      setApproving(null);
    }
  }

  // A failed read shows the queue as empty: there is nothing the owner could approve.
  const drafts = error ? [] : readDrafts(data);
  return (
    <PageContainer data-screen="approvals">
      <PageHeader
        eyebrow="Inbox"
        title="Approvals"
        kicker="Nothing goes to a customer until you tap Approve. SMS uses Settings → Texting and stays off until you turn it on."
      />
      {data === undefined && !error ? (
        <PageState kind="loading" />
      ) : drafts.length === 0 ? (
        <PageState
          kind="empty"
          title="Nothing waiting"
          description="High-risk booking reminders and other customer emails queue here first. When something needs you, Approve sends it."
        />
      ) : (
        <div className="flex flex-col gap-3">
          {drafts.map((draft) => (
            <DraftCard
              key={draft.id}
              draft={draft}
              approving={approving === draft.id}
              onApprove={() => void approve(draft.id)}
            />
          ))}
        </div>
      )}
    </PageContainer>
  );
}
