'use client';

import { ChevronDown, ChevronUp } from 'lucide-react';
import { TonePill } from '@/components/conversations/tone-pill';
import { cn } from '@/lib/cn';
import { durationText } from '@/lib/calls/duration';
import { callName, canExpand, directionLabel } from '@/lib/calls/list';
import { callStatusLabel, callStatusTone } from '@/lib/calls/status';
import type { CallLog } from '@/lib/calls/types';
import type { Tone } from '@/lib/conversations/types';
import { relativeTime } from '@/lib/format';
import { CallPanel } from './call-panel';

const EDGES: Readonly<Record<Tone, string>> = {
  ok: 'border-l-ruvo-ok',
  info: 'border-l-ruvo-info',
  brass: 'border-l-ruvo-brass',
  warn: 'border-l-ruvo-warn',
  crit: 'border-l-ruvo-crit',
  neutral: 'border-l-ruvo-border-bright',
};

export interface CallRowProps {
  call: CallLog;
  open: boolean;
  onToggle(id: string): void;
}

/** One call of the log: who called whom, when, how long and how it ended; opens to its recording and notes. */
export function CallRow({ call, open, onToggle }: CallRowProps) {
  const tone = callStatusTone(call.call_status);
  const expandable = canExpand(call);
  const shownOpen = expandable && open;
  const firstBullet = call.summary_bullets?.[0];
  const content = (
    <>
      <span className="flex w-24 shrink-0 flex-col items-start gap-1">
        <TonePill tone={tone} small>
          {directionLabel(call.direction)}
        </TonePill>
        <span className="text-xs text-ruvo-text-muted">{relativeTime(call.recorded_at)}</span>
      </span>
      <span className="flex min-w-0 flex-1 flex-col gap-1">
        <span className="truncate font-semibold text-ruvo-text">
          {call.from_number} <span className="font-normal text-ruvo-text-secondary">→ {call.to_number}</span>
        </span>
        {call.summary ? <span className="truncate text-body text-ruvo-text-secondary">{call.summary}</span> : null}
        {!shownOpen && firstBullet ? (
          <span className="truncate text-label text-ruvo-text-muted">{firstBullet}</span>
        ) : null}
      </span>
      <span className="flex shrink-0 items-center gap-2">
        <span className="ruvo-tabular text-label text-ruvo-text-secondary">{durationText(call.duration_seconds)}</span>
        <TonePill tone={tone}>{callStatusLabel(call.call_status)}</TonePill>
        {expandable ? (
          shownOpen ? (
            <ChevronUp aria-hidden="true" className="size-4 text-ruvo-text-muted" />
          ) : (
            <ChevronDown aria-hidden="true" className="size-4 text-ruvo-text-muted" />
          )
        ) : null}
      </span>
    </>
  );
  const head = 'flex w-full items-center gap-3 px-3 text-left';
  return (
    <li data-call={call.id} data-tone={tone} className={cn('ruvo-ledger-row border-l-2', EDGES[tone])}>
      {expandable ? (
        <button
          type="button"
          aria-label={callName(call)}
          aria-expanded={shownOpen}
          onClick={() => onToggle(call.id)}
          className={cn(head, 'rounded-(--radius-md) hover:bg-ruvo-surface/60')}
        >
          {content}
        </button>
      ) : (
        <div role="group" aria-label={callName(call)} className={head}>
          {content}
        </div>
      )}
      {shownOpen ? <CallPanel call={call} /> : null}
    </li>
  );
}
