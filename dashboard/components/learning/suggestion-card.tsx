'use client';

import { useState } from 'react';
import { Button } from '@/components/ui/button';
import { Card } from '@/components/ui/card';
import type { Decision } from '@/lib/learning/rules';
import { suggestionLine } from '@/lib/learning/rules';
import type { LearningSuggestion } from '@/lib/learning/types';

export interface SuggestionCardProps {
  item: LearningSuggestion;
  editing: boolean;
  busy: boolean;
  onEdit(editing: boolean): void;
  onDecide(action: Decision, editedText?: string): void;
}

/** One pending proposal with its evidence, to accept, edit or dismiss. */
export function SuggestionCard({ item, editing, busy, onEdit, onDecide }: SuggestionCardProps) {
  const proposed = typeof item.proposed_text === 'string' ? item.proposed_text : '';
  const [draft, setDraft] = useState(proposed);
  const evidence = Array.isArray(item.evidence) ? item.evidence.filter((quote) => typeof quote === 'string') : [];
  const reason = typeof item.never_auto_apply_reason === 'string' ? item.never_auto_apply_reason.trim() : '';
  return (
    <Card tone="ledger">
      <div className="flex flex-col gap-2" data-suggestion={item.id}>
        <p className="text-label text-ruvo-text-muted">{suggestionLine(item)}</p>
        <h3 className="font-semibold text-ruvo-text">{item.title}</h3>
        {reason ? (
          <span className="self-start rounded-full bg-ruvo-warn/20 px-2 text-label text-ruvo-warn">
            Never auto-apply ({reason})
          </span>
        ) : null}
        {editing ? (
          <textarea
            aria-label="Edit suggested wording"
            value={draft}
            rows={3}
            onChange={(event) => setDraft(event.target.value)}
            className="ruvo-field w-full px-3 py-2"
          />
        ) : (
          <p className="text-body text-ruvo-text">{proposed}</p>
        )}
        {evidence.length > 0 ? (
          <ul className="flex flex-col gap-1 border-l border-ruvo-rule pl-3">
            {evidence.map((quote, index) => (
              <li key={index} className="text-label italic text-ruvo-text-secondary">
                “{quote}”
              </li>
            ))}
          </ul>
        ) : null}
        <div className="flex flex-wrap gap-2">
          {editing ? (
            <>
              <Button onClick={() => onDecide('edit', draft)}>Save edit</Button>
              <Button kind="ghost" onClick={() => onEdit(false)}>
                Cancel
              </Button>
            </>
          ) : (
            <>
              <Button onClick={() => onDecide('accept')}>{busy ? 'Saving…' : 'Accept'}</Button>
              <Button
                kind="ghost"
                onClick={() => {
                  setDraft(proposed);
                  onEdit(true);
                }}
              >
                Edit
              </Button>
              <Button kind="ghost" onClick={() => onDecide('dismiss')}>
                Dismiss
              </Button>
            </>
          )}
        </div>
      </div>
    </Card>
  );
}
