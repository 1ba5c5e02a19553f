'use client';

import { useEffect, useState } from 'react';
import { Skeleton } from '@/components/ui/skeleton';
import { ThinkingIndicator } from '@/components/ui/thinking-indicator';

const LINES = ['Writing your posts', 'Grounding each draft in your shop', 'Almost ready'];
const STEPS = ['Reading your city and services', "Picking this month's topics", 'Writing the drafts'];
const LINE_MS = 1400;

/** Shown while this month's drafts are being written. */
export function BlogWritingPanel() {
  const [line, setLine] = useState(0);
  useEffect(() => {
    const timer = setInterval(() => setLine((current) => (current + 1) % LINES.length), LINE_MS);
    return () => clearInterval(timer);
  }, []);
  return (
    <div data-blog-writing="" className="ruvo-glass flex flex-col gap-4 p-4">
      <p className="flex items-center gap-3 text-body text-ruvo-text">
        <span className="ruvo-generating-orb" aria-hidden="true" />
        <span aria-live="polite">{LINES[line]}</span>
      </p>
      <ThinkingIndicator active steps={STEPS} />
      <Skeleton className="h-24" />
      <Skeleton className="h-24" />
    </div>
  );
}
