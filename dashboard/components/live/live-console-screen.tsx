'use client';

import { usePathname, useSearchParams } from 'next/navigation';
import { useEffect, useRef } from 'react';
import { BackToConversations } from '@/components/conversations/back-to-conversations';
import { ChannelBadge } from '@/components/conversations/channel-badge';
import { EmotionBadge } from '@/components/conversations/emotion-badge';
import { TonePill } from '@/components/conversations/tone-pill';
import { Card } from '@/components/ui/card';
import { PageContainer } from '@/components/ui/page-container';
import { useToast } from '@/components/ui/toast';
import { cents } from '@/lib/format';
import {
  liveErrorToast,
  MESSAGE_NOT_SENT,
  MODE_NOT_SENT,
  MODE_SENT,
  switchTarget,
  TAKE_OVER_FIRST,
} from '@/lib/live/replies';
import { emotionalState, errorToToast, estimatedValue, modeLabel, sessionLine, STATUS_BADGES } from '@/lib/live/view';
import { placeholderValue } from '@/lib/placeholder';
import { routePath } from '@/lib/routes';
import { LiveComposer } from './live-composer';
import { LiveTranscript } from './live-transcript';
import { useLiveConsole } from './use-live-console';

function NoSession() {
  return (
    <Card tone="ledger" className="flex flex-col gap-2">
      <p className="ruvo-eyebrow">No session selected</p>
      <h1 className="ruvo-serif text-heading text-ruvo-text">Open this page with a session id.</h1>
      <p className="text-body text-ruvo-text-secondary">Open this page from a live website chat in your inbox.</p>
      <BackToConversations inCard />
    </Card>
  );
}

/** Watching one website chat as it happens, and stepping in. */
export function LiveConsoleScreen() {
  const search = useSearchParams()?.toString() ?? '';
  const sessionId = placeholderValue('live', usePathname() ?? '', search) ?? '';
  const frame = {
    'data-screen': 'live',
    'data-route': routePath('live'),
    'data-route-value': sessionId || undefined,
  };
  return <PageContainer {...frame}>{sessionId ? <LiveSession sessionId={sessionId} /> : <NoSession />}</PageContainer>;
}

function LiveSession({ sessionId }: { sessionId: string }) {
  const toast = useToast();
  const { live, state } = useLiveConsole(sessionId);
  const { status, mode, hello, transcript } = state;

  // Each error text is toasted once, also when it comes back after a reconnect cleared it.
  const toasted = useRef<string | null>(null);
  useEffect(() => {
    const text = errorToToast(state.lastError, toasted.current);
    if (text === null) return;
    toasted.current = text;
    toast(liveErrorToast(text));
  }, [state.lastError, toast]);

  function send(text: string): boolean {
    if (text.trim() === '') return false;
    if (mode !== 'human') {
      toast(TAKE_OVER_FIRST);
      return false;
    }
    if (live.sendMessage(text)) return true;
    toast(MESSAGE_NOT_SENT);
    return false;
  }

  function switchMode() {
    const target = switchTarget(mode);
    toast(live.setMode(target) ? MODE_SENT[target] : MODE_NOT_SENT[target]);
  }

  const badge = STATUS_BADGES[status];
  const shownMode = modeLabel(mode);
  const emotion = emotionalState(transcript);
  const estimate = estimatedValue(transcript);
  return (
    <>
      <div className="flex flex-wrap items-center justify-between gap-3">
        <BackToConversations />
        <span className="flex items-center gap-2">
          <span data-live-status={status}>
            <TonePill tone={badge.tone}>{badge.label}</TonePill>
          </span>
          <span data-live-mode={mode}>
            <TonePill tone={shownMode.tone}>{shownMode.label}</TonePill>
          </span>
        </span>
      </div>
      {state.offline ? (
        <p role="status" className="text-body text-ruvo-text-secondary">
          The live console needs a connection to Ruvo. It opens when the dashboard is online.
        </p>
      ) : null}

      <Card tone="ledger" className="flex flex-col gap-2">
        <div className="flex flex-wrap items-center gap-2">
          <ChannelBadge channel={hello?.channel ?? 'web_chat'} />
          {emotion ? <EmotionBadge state={emotion} /> : null}
          {hello?.visitor_id ? (
            <span className="text-label text-ruvo-text-muted">visitor · {hello.visitor_id.slice(0, 10)}</span>
          ) : null}
        </div>
        <h1 className="ruvo-serif text-heading text-ruvo-text">
          Live web chat{estimate !== null ? ` · est. ${cents(estimate)}` : ''}
        </h1>
        <p className="text-label text-ruvo-text-muted">{sessionLine(sessionId, hello?.client_id ?? null)}</p>
      </Card>

      <LiveTranscript transcript={transcript} status={status} />
      <LiveComposer mode={mode} status={status} onSend={send} onSwitch={switchMode} />
    </>
  );
}
