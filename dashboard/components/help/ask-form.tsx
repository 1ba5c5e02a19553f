'use client';

import { useRef, useState, type FormEvent } from 'react';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import type { HelpAnswer } from '@/lib/help/types';

/** A typed how-to question and its short answer, with the way to the article it names. */
export function AskForm({ onOpenArticle }: { onOpenArticle(slug: string): void }) {
  const toast = useToast();
  const [question, setQuestion] = useState('');
  const [asking, setAsking] = useState(false);
  const [answer, setAnswer] = useState<HelpAnswer | null>(null);
  const inFlight = useRef(false);
  const trimmed = question.trim();

  async function onAsk(event: FormEvent) {
    event.preventDefault();
    if (inFlight.current || trimmed === '') return;
    inFlight.current = true;
    setAsking(true);
    try {
      setAnswer(await api.askHelp<HelpAnswer>(trimmed));
    } catch (error) {
      toast({ kind: 'error', title: "Couldn't ask Help", description: apiMessageOr(error, 'Try again in a moment.') });
    } finally {
      inFlight.current = false;
      setAsking(false);
    }
  }

  const slug = answer?.article && typeof answer.article.slug === 'string' ? answer.article.slug : null;
  return (
    <form onSubmit={(event) => void onAsk(event)} className="ruvo-glass flex flex-col gap-3 p-4" data-help-ask="">
      <label className="flex flex-col gap-2">
        <span className="ruvo-eyebrow">Ask a how-to question</span>
        <span className="flex gap-2">
          <input
            type="text"
            aria-label="Ask the help centre"
            placeholder="How do I change my hours?"
            value={question}
            onChange={(event) => setQuestion(event.target.value)}
            className="ruvo-field min-h-11 flex-1 px-3"
          />
          <Button type="submit" disabled={asking || trimmed === ''}>
            {asking ? 'Looking…' : 'Ask'}
          </Button>
        </span>
      </label>
      {answer && typeof answer.text === 'string' ? (
        <div className="flex flex-col gap-2" data-help-answer="">
          <p className="whitespace-pre-line text-body text-ruvo-text">{answer.text}</p>
          {slug !== null ? (
            <Button kind="ghost" className="self-start" onClick={() => onOpenArticle(slug)}>
              Read the full article →
            </Button>
          ) : null}
        </div>
      ) : null}
    </form>
  );
}
