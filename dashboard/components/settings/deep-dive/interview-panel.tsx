'use client';

import { useState, type FormEvent } from 'react';
import { Button } from '@/components/ui/button';
import { Card } from '@/components/ui/card';
import { followUpLine, isSkippable, progressLabel, type DeepDiveView } from '@/lib/settings/deep-dive';

/** One question at a time: its progress, the prompt (or the follow-up), the answer and the way on. */
export function InterviewPanel({
  view,
  busy,
  onAnswer,
  onSkip,
  onReview,
}: {
  view: DeepDiveView;
  busy: boolean;
  /** Resolves true when the answer was taken, so the area can be cleared. */
  onAnswer: (text: string) => Promise<boolean>;
  onSkip: () => void;
  onReview: () => void;
}) {
  const [text, setText] = useState('');
  const question = view.question!;
  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (busy || text.trim() === '') return;
    if (await onAnswer(text)) setText('');
  };
  return (
    <Card tone="ledger">
      <form className="flex flex-col gap-3" onSubmit={(event) => void submit(event)}>
        <p className="ruvo-eyebrow">{progressLabel(view.progress)}</p>
        <h2 className="ruvo-serif text-heading text-ruvo-text">{question.title}</h2>
        <p className="text-body text-ruvo-text">{view.follow_up ?? question.prompt}</p>
        {view.follow_up ? (
          <p className="text-label text-ruvo-text-secondary">{followUpLine(view.followups_used)}</p>
        ) : null}
        <textarea
          className="ruvo-field w-full px-3 py-2 text-body disabled:cursor-not-allowed disabled:opacity-60"
          rows={6}
          aria-label="Your answer"
          placeholder="Write it the way you’d want Ruvo to say it…"
          value={text}
          disabled={busy}
          onChange={(event) => setText(event.target.value)}
        />
        <div className="flex flex-wrap gap-2">
          <Button type="submit" disabled={busy || text.trim() === ''}>
            Save answer
          </Button>
          {isSkippable(question) ? (
            <Button kind="ghost" disabled={busy} onClick={onSkip}>
              Skip this topic
            </Button>
          ) : null}
          <Button kind="ghost" onClick={onReview}>
            Review anytime
          </Button>
        </div>
      </form>
    </Card>
  );
}
