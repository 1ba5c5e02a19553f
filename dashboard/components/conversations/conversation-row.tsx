'use client';

import Link from 'next/link';
import { memo } from 'react';
import { MatchHighlight } from '@/components/list-tools/match-highlight';
import { RowCheckbox } from '@/components/list-tools/row-checkbox';
import { Button } from '@/components/ui/button';
import { showsEmotion } from '@/lib/conversations/badges';
import { canTakeOver, rowLine, rowName, rowTitle, rowTone } from '@/lib/conversations/list';
import type { ConversationRow as Row } from '@/lib/conversations/types';
import { cents, relativeTime } from '@/lib/format';
import { conversationHref } from '@/lib/placeholder';
import { ChannelBadge } from './channel-badge';
import { EmotionBadge } from './emotion-badge';
import { TonePill } from './tone-pill';

export interface ConversationRowProps {
  row: Row;
  /** The committed search text, marked in the title and the second line. */
  query: string;
  selected: boolean;
  claiming: boolean;
  onSelect(id: string, selected: boolean): void;
  onClaim(id: string): void;
}

/** One conversation of the list. Rows are drawn again only when their own record or state changes. */
export const ConversationRow = memo(function ConversationRow({
  row,
  query,
  selected,
  claiming,
  onSelect,
  onClaim,
}: ConversationRowProps) {
  const { tone, label } = rowTone(row);
  const name = rowName(row);
  const estimate = typeof row.estimated_value_cents === 'number' ? ` · est. ${cents(row.estimated_value_cents)}` : '';
  return (
    <li data-conversation={row.id} data-tone={tone} className="ruvo-ledger-row flex items-center gap-3 px-3 py-3">
      <RowCheckbox
        checked={selected}
        onChange={(checked) => onSelect(row.id, checked)}
        label={`Select conversation with ${name}`}
      />
      <Link
        href={conversationHref(row.id)}
        aria-label={`Conversation with ${name}`}
        className="flex min-w-0 flex-1 items-center gap-3 rounded-(--radius-md) hover:bg-ruvo-surface/60"
      >
        <span className="flex w-20 shrink-0 flex-col items-start gap-1">
          <ChannelBadge channel={row.channel} small />
          <span className="text-xs text-ruvo-text-muted">{relativeTime(row.last_message_at)}</span>
        </span>
        <span className="flex min-w-0 flex-1 flex-col gap-1">
          <span className="truncate font-semibold text-ruvo-text">
            <MatchHighlight text={rowTitle(row)} query={query} />
            {estimate}
          </span>
          <span className="truncate text-body text-ruvo-text-secondary">
            <MatchHighlight text={rowLine(row)} query={query} />
          </span>
          {showsEmotion(row.emotional_state) || row.assigned_to_name ? (
            <span className="flex flex-wrap items-center gap-2">
              {showsEmotion(row.emotional_state) ? <EmotionBadge state={row.emotional_state} small /> : null}
              {row.assigned_to_name ? (
                <span className="text-xs text-ruvo-text-muted">Assigned to {row.assigned_to_name}</span>
              ) : null}
            </span>
          ) : null}
        </span>
        <TonePill tone={tone}>{label}</TonePill>
      </Link>
      {canTakeOver(row) ? (
        <Button
          kind="ghost"
          aria-label={`Take over conversation with ${name}`}
          disabled={claiming}
          onClick={() => onClaim(row.id)}
        >
          {claiming ? 'Claiming…' : 'Take over'}
        </Button>
      ) : null}
    </li>
  );
});
