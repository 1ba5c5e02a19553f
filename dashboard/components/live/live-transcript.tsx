'use client';

import { useEffect, useRef } from 'react';
import { cn } from '@/lib/cn';
import { relativeTime } from '@/lib/format';
import type { LiveConnectionStatus, LiveTranscriptEntry } from '@/lib/live/types';
import { emptyTranscriptText, entrySide, roleLabel } from '@/lib/live/view';

const SIDES = {
  visitor: 'self-start bg-ruvo-surface',
  owner: 'self-end bg-ruvo-ok/15',
  agent: 'self-end bg-ruvo-brass-soft',
} as const;

export interface LiveTranscriptProps {
  transcript: readonly LiveTranscriptEntry[];
  status: LiveConnectionStatus;
}

/** The session's lines as they arrive, kept scrolled to the newest. */
export function LiveTranscript({ transcript, status }: LiveTranscriptProps) {
  const box = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const element = box.current;
    if (element) element.scrollTop = element.scrollHeight;
  }, [transcript.length]);

  return (
    <div
      ref={box}
      data-live-transcript
      className="ruvo-ledger flex max-h-[28rem] min-h-48 flex-col overflow-y-auto p-3"
    >
      {transcript.length === 0 ? (
        <p className="m-auto text-body text-ruvo-text-secondary">{emptyTranscriptText(status)}</p>
      ) : (
        <ol aria-label="Transcript" className="flex flex-col gap-3">
          {transcript.map((entry, index) => {
            const side = entrySide(entry.role);
            return (
              <li
                key={index}
                data-side={side}
                className={cn('flex max-w-[80%] flex-col gap-1 rounded-(--radius-lg) px-3 py-2', SIDES[side])}
              >
                <p className="whitespace-pre-wrap text-body text-ruvo-text">{entry.text}</p>
                <p className="text-xs text-ruvo-text-muted">
                  {roleLabel(entry.role)} · {relativeTime(entry.ts)}
                  {entry.action ? ` · ${entry.action}` : ''}
                </p>
              </li>
            );
          })}
        </ol>
      )}
    </div>
  );
}
