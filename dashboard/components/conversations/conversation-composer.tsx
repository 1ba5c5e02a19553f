'use client';

import { useRef, useState } from 'react';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api, ApiError } from '@/lib/api';
import { deliveryToast, REPLY_LIMIT } from '@/lib/conversations/detail';

export interface ConversationComposerProps {
  id: string;
  /** The messaging window's banner when replies are shut out; null while they may go. */
  closedText: string | null;
  onSent(): void;
}

/** The owner's reply box: one send at a time, the delivery outcome in a toast. */
export function ConversationComposer({ id, closedText, onSent }: ConversationComposerProps) {
  const toast = useToast();
  const [draft, setDraft] = useState('');
  const [sending, setSending] = useState(false);
  const running = useRef(false);
  const closed = closedText !== null;
  const text = draft.trim();

  async function send() {
    if (!text || running.current || !id || closed) return;
    running.current = true;
    setSending(true);
    try {
      const reply = await api.sendOwnerMessage(id, text);
      setDraft('');
      toast(deliveryToast(reply));
      onSent();
    } catch (error) {
      toast({
        kind: 'error',
        title: "Couldn't send reply",
        description: error instanceof ApiError ? error.message : 'Please check your connection and try again.',
      });
    } finally {
      running.current = false;
      setSending(false);
    }
  }

  return (
    <form
      className="flex flex-col gap-2"
      onSubmit={(event) => {
        event.preventDefault();
        void send();
      }}
    >
      {closed ? (
        <p role="note" className="rounded-(--radius-md) bg-ruvo-warn/15 px-3 py-2 text-body text-ruvo-warn">
          {closedText}
        </p>
      ) : null}
      <label htmlFor="owner-reply" className="sr-only">
        Reply as you
      </label>
      <textarea
        id="owner-reply"
        rows={2}
        maxLength={REPLY_LIMIT}
        value={draft}
        disabled={closed}
        placeholder={closed ? 'Messaging window closed' : 'Type your reply to the customer…'}
        onChange={(event) => setDraft(event.target.value.slice(0, REPLY_LIMIT))}
        className="ruvo-field w-full px-3 py-2"
      />
      <Button type="submit" className="self-end" disabled={closed || sending || !text}>
        {sending ? 'Sending…' : 'Send'}
      </Button>
    </form>
  );
}
