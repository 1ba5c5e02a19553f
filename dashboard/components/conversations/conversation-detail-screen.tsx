'use client';

import { Send } from 'lucide-react';
import { usePathname, useSearchParams } from 'next/navigation';
import useSWR from 'swr';
import { AssigneePicker } from '@/components/list-tools/assignee-picker';
import { Button } from '@/components/ui/button';
import { Card } from '@/components/ui/card';
import { PageContainer } from '@/components/ui/page-container';
import { Skeleton } from '@/components/ui/skeleton';
import { useToast } from '@/components/ui/toast';
import { api, ApiError } from '@/lib/api';
import { cn } from '@/lib/cn';
import {
  closedWindowText,
  headerStatus,
  isHuman,
  MODE_DONE,
  MODE_FAILED,
  readConversation,
  switchTarget,
} from '@/lib/conversations/detail';
import { conversationPath } from '@/lib/conversations/paths';
import { openExternalUrl } from '@/lib/desktop/open-external-url';
import { fetchKey } from '@/lib/fetch-key';
import { cents, relativeTime } from '@/lib/format';
import { telHref } from '@/lib/phone';
import { placeholderValue } from '@/lib/placeholder';
import { routePath } from '@/lib/routes';
import { BackToConversations } from './back-to-conversations';
import { ChannelBadge } from './channel-badge';
import { ConversationComposer } from './conversation-composer';
import { ConversationThread } from './conversation-thread';
import { EmotionBadge } from './emotion-badge';
import { ReplyTracePanel } from './reply-trace-panel';

const DOTS = { crit: 'bg-ruvo-crit', warn: 'bg-ruvo-warn', info: 'bg-ruvo-info' } as const;

function Unavailable() {
  return (
    <Card tone="ledger" className="flex flex-col gap-2">
      <p className="ruvo-eyebrow">Couldn&apos;t open</p>
      <h1 className="ruvo-serif text-heading text-ruvo-text">This conversation isn&apos;t available.</h1>
      <p className="text-body text-ruvo-text-secondary">
        It may have been archived, or you may not have access. Try going back and refreshing the list.
      </p>
      <BackToConversations inCard />
    </Card>
  );
}

/** One conversation: its record, its thread, who answers it, and the owner's replies. */
export function ConversationDetailScreen() {
  const toast = useToast();
  const search = useSearchParams()?.toString() ?? '';
  const id = placeholderValue('conversation', usePathname() ?? '', search) ?? '';
  const { data, error, mutate } = useSWR(id ? conversationPath(id) : null, fetchKey, { refreshInterval: 5_000 });
  const detail = readConversation(data);
  // The page says which route and which conversation it is, in every state.
  const frame = {
    'data-screen': 'conversation',
    'data-route': routePath('conversation'),
    'data-route-value': id || undefined,
  };

  if (!id || (data === undefined && !error)) {
    return (
      <PageContainer {...frame}>
        <div role="status" aria-label="Loading" className="flex flex-col gap-4">
          <Skeleton className="h-10 w-1/3" />
          <Skeleton className="h-40 rounded-(--radius-lg)" />
        </div>
      </PageContainer>
    );
  }
  if (error || !detail) {
    return (
      <PageContainer {...frame}>
        <Unavailable />
      </PageContainer>
    );
  }

  const human = isHuman(detail);
  const status = headerStatus(detail);
  const closedText = closedWindowText(detail);
  const phone = telHref(detail.customer_phone);
  const refresh = () => void mutate();

  async function switchMode() {
    const target = switchTarget(detail!.mode);
    try {
      await api.setConversationMode(id, target);
      toast(MODE_DONE[target]);
      refresh();
    } catch {
      toast(MODE_FAILED[target]);
    }
  }

  async function assign(memberId: string | null) {
    try {
      await api.assignConversation(id, memberId);
      refresh();
    } catch (failure) {
      toast({
        kind: 'error',
        title: "Couldn't assign",
        description: failure instanceof ApiError ? failure.message : 'Please try again.',
      });
    }
  }

  return (
    <PageContainer {...frame}>
      <div className="flex items-center justify-between gap-3">
        <BackToConversations />
        <span data-status={status.tone} className="flex items-center gap-2 text-body text-ruvo-text">
          <span aria-hidden="true" className={cn('size-2 rounded-full', DOTS[status.tone as keyof typeof DOTS])} />
          {status.label}
        </span>
      </div>

      <Card tone="ledger" className="flex flex-col gap-3">
        <div className="flex flex-wrap items-center gap-2">
          <ChannelBadge channel={detail.channel} />
          <EmotionBadge state={detail.emotional_state} />
          <span className="text-label text-ruvo-text-muted">{relativeTime(detail.started_at)}</span>
        </div>
        <h1 className="ruvo-serif text-heading text-ruvo-text">
          {detail.customer_name ?? 'Customer'}
          {detail.estimated_value_cents !== null ? ` · est. ${cents(detail.estimated_value_cents)}` : ''}
        </h1>
        {phone ? (
          <a
            href={phone}
            onClick={(event) => {
              // The shell's navigation lock stops a plain tel: link; the shell opens it instead.
              event.preventDefault();
              void openExternalUrl(phone);
            }}
            className="self-start text-body text-ruvo-brass hover:text-ruvo-text"
          >
            {detail.customer_phone}
          </a>
        ) : null}
        {detail.summary ? <p className="text-body text-ruvo-text-secondary">{detail.summary}</p> : null}
        <div className="flex items-center gap-2 text-body text-ruvo-text-secondary">
          <span>Assigned to</span>
          <AssigneePicker
            id="conversation-assignee"
            value={detail.assigned_to_user_id}
            onChange={(value) => void assign(value)}
          />
        </div>
      </Card>

      <ConversationThread messages={detail.messages} />
      <ReplyTracePanel trace={detail.trace} />

      <div className="flex flex-col gap-3">
        {human ? <ConversationComposer id={id} closedText={closedText} onSent={refresh} /> : null}
        <div className="flex flex-wrap gap-2">
          {human ? (
            <Button kind="ghost" onClick={() => void switchMode()}>
              Hand back to Ruvo
            </Button>
          ) : (
            <>
              <Button onClick={() => void switchMode()}>Take over</Button>
              <Button kind="ghost" onClick={() => void switchMode()}>
                <Send aria-hidden="true" className="size-4" />
                Reply as you
              </Button>
            </>
          )}
        </div>
      </div>
    </PageContainer>
  );
}
