'use client';

import { ArrowDown, ArrowUp, Trash2 } from 'lucide-react';
import { ToggleSwitch } from '@/components/settings/toggle-switch';
import { Button } from '@/components/ui/button';
import { initials, sourceLabel, type WidgetCard } from '@/lib/content/review-widget/cards';
import { mediumDate } from '@/lib/content/medium-date';
import { Stars } from './stars';

const STAR_GOLD = '#d6b15a';

/** One review of the widget list with its switch, order buttons and delete. */
export function WidgetReviewCard({
  card,
  onToggle,
  onMove,
  onDelete,
}: {
  card: WidgetCard;
  onToggle: () => void;
  onMove: (step: -1 | 1) => void;
  onDelete: () => void;
}) {
  return (
    <li data-review-card={card.id} className="ruvo-glass flex flex-col gap-3 p-4">
      <div className="flex items-start gap-3">
        <span
          aria-hidden="true"
          className="inline-flex size-10 shrink-0 items-center justify-center rounded-full bg-ruvo-surface-2 text-label font-semibold text-ruvo-text"
        >
          {initials(card.reviewer_name)}
        </span>
        <div className="flex min-w-0 flex-1 flex-col gap-1">
          <p className="flex flex-wrap items-center gap-x-2 text-body">
            <span className="font-semibold text-ruvo-text">{card.reviewer_name}</span>
            <span className="text-label text-ruvo-text-secondary">{sourceLabel(card.source)}</span>
            <span className="text-label text-ruvo-text-muted">{mediumDate(card.created_at)}</span>
          </p>
          <Stars filled={card.rating} colour={STAR_GOLD} />
          <p className="text-body text-ruvo-text-secondary">{card.text}</p>
        </div>
        <span className="text-label text-ruvo-text-secondary">{card.visible ? 'On site' : 'Off site'}</span>
      </div>
      <div className="flex flex-wrap items-center gap-2">
        <ToggleSwitch
          checked={card.visible}
          onChange={onToggle}
          label={card.visible ? 'Shown on widget' : 'Hidden from widget'}
        />
        <Button kind="ghost" aria-label="Move review up" onClick={() => onMove(-1)}>
          <ArrowUp aria-hidden="true" className="size-4" />
          Up
        </Button>
        <Button kind="ghost" aria-label="Move review down" onClick={() => onMove(1)}>
          <ArrowDown aria-hidden="true" className="size-4" />
          Down
        </Button>
        {card.onWidget ? (
          <Button kind="ghost" onClick={onDelete}>
            <Trash2 aria-hidden="true" className="size-4" />
            Delete
          </Button>
        ) : null}
      </div>
    </li>
  );
}
