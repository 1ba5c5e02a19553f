'use client';

import { ChevronDown } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { Skeleton } from '@/components/ui/skeleton';
import { ThinkingIndicator } from '@/components/ui/thinking-indicator';
import { cn } from '@/lib/cn';
import { localDate } from '@/lib/local-time';
import type { CompetitorBrief } from '@/lib/insights/types';
import { BriefView } from './brief-view';

const STEPS = ['Opening competitor sites', 'Comparing this week to last week'];

/** The briefs, newest first, one open at a time; the first opens by itself once. */
export function BriefList({
  briefs,
  generating,
  empty,
}: {
  briefs: CompetitorBrief[];
  generating: boolean;
  empty: React.ReactNode;
}) {
  const [openId, setOpenId] = useState<string | null>(null);
  const opened = useRef(false);
  const first = briefs[0]?.id;
  useEffect(() => {
    if (opened.current || first === undefined) return;
    opened.current = true;
    setOpenId(first);
  }, [first]);

  if (generating) {
    return (
      <div className="flex flex-col gap-3" data-generating="">
        <ThinkingIndicator active steps={STEPS} stepMs={2_000} />
        <Skeleton className="h-16" />
        <Skeleton className="h-16" />
        <Skeleton className="h-16" />
      </div>
    );
  }
  if (briefs.length === 0) return <>{empty}</>;
  return (
    <ul className="flex flex-col gap-3">
      {briefs.map((brief) => {
        const open = openId === brief.id;
        return (
          <li key={brief.id} className="ruvo-glass flex flex-col gap-3 p-4" data-brief={brief.id}>
            <button
              type="button"
              aria-expanded={open}
              onClick={() => setOpenId(open ? null : brief.id)}
              className="flex min-h-11 items-center justify-between gap-3 text-left"
            >
              <span className="flex flex-col">
                <span className="text-label text-ruvo-text-muted">{localDate(brief.generated_at)}</span>
                <span className="font-semibold text-ruvo-text">{brief.summary}</span>
              </span>
              <ChevronDown
                aria-hidden="true"
                className={cn('size-4 shrink-0 transition-transform', open && 'rotate-180')}
              />
            </button>
            {open ? <BriefView brief={brief} /> : null}
          </li>
        );
      })}
    </ul>
  );
}
