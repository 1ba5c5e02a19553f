'use client';

import { Send } from 'lucide-react';
import { useState } from 'react';
import { Button } from '@/components/ui/button';
import { composerEnabled, composerPlaceholder, sendsOnKey, switchLabel } from '@/lib/live/replies';
import type { LiveConnectionStatus, LiveMode } from '@/lib/live/types';

export interface LiveComposerProps {
  mode: LiveMode;
  status: LiveConnectionStatus;
  /** Sends the reply; true when it went out, and the box empties. */
  onSend(text: string): boolean;
  onSwitch(): void;
}

/** The owner's reply box, with the switch between Ruvo and the owner. */
export function LiveComposer({ mode, status, onSend, onSwitch }: LiveComposerProps) {
  const [text, setText] = useState('');
  const enabled = composerEnabled(mode, status);
  const send = () => {
    if (onSend(text)) setText('');
  };
  return (
    <div className="flex flex-col gap-2">
      <label className="flex flex-col">
        <span className="sr-only">Reply to the visitor</span>
        <textarea
          rows={3}
          value={text}
          disabled={!enabled}
          placeholder={composerPlaceholder(mode)}
          onChange={(event) => setText(event.target.value)}
          onKeyDown={(event) => {
            if (!sendsOnKey(event.key, event.shiftKey, event.nativeEvent.isComposing)) return;
            event.preventDefault();
            send();
          }}
          className="ruvo-field w-full resize-y px-3 py-2 disabled:cursor-not-allowed disabled:opacity-60"
        />
      </label>
      <div className="flex flex-wrap justify-end gap-2">
        <Button kind="ghost" onClick={onSwitch}>
          {switchLabel(mode)}
        </Button>
        <Button disabled={!enabled || text.trim() === ''} onClick={send}>
          <Send aria-hidden="true" className="size-4" /> Send
        </Button>
      </div>
    </div>
  );
}
