'use client';

import Link from 'next/link';
import { useEffect, useRef, useState } from 'react';
import { useIsAuthenticated } from '@/components/auth/use-auth-store';
import { useWorkspaceSnapshot } from '@/components/settings/use-workspace-snapshot';
import { cn } from '@/lib/cn';
import { routePath } from '@/lib/routes';
import { answeringModeInfo } from '@/lib/workspace/snapshot';
import { modePillState } from '@/lib/workspace/mode-pill';

/** How often the pill looks at the clock again: time alone can make a held snapshot old. */
const TICK_MS = 1_000;

/** When the snapshot's current `generated_at` value arrived here (by this device's clock). */
function useArrival(generatedAt: string | null): number {
  const arrival = useRef<{ value: string | null; at: number }>({ value: null, at: 0 });
  const [, rerender] = useState(0);
  if (arrival.current.at === 0 || arrival.current.value !== generatedAt) {
    arrival.current = { value: generatedAt, at: Date.now() };
  }
  useEffect(() => {
    const timer = setInterval(() => rerender((n) => n + 1), TICK_MS);
    return () => clearInterval(timer);
  }, []);
  return arrival.current.at;
}

/** Whether Ruvo answers customers, and whether the dashboard still hears from the service. */
export function ModeStatusPill() {
  const authenticated = useIsAuthenticated();
  const snapshot = useWorkspaceSnapshot();
  const since = useArrival(snapshot.generatedAt);
  if (!authenticated) return null;
  const pill = modePillState(snapshot, { now: Date.now(), since });
  const info = answeringModeInfo(snapshot.mode);
  return (
    <Link
      href={routePath('settings-mode')}
      title={snapshot.mode ? `${info.heading} ${info.detail}` : undefined}
      data-mode-pill={pill.kind}
      className="flex items-center gap-2 rounded-full border border-ruvo-rule-strong px-3 py-1.5 text-label text-ruvo-text-secondary hover:text-ruvo-text"
    >
      <span className="flex items-center gap-2 font-semibold tracking-wide text-ruvo-text">
        <span aria-hidden="true" className={cn('ruvo-dot', pill.kind !== 'idle' && `ruvo-dot-${pill.kind}`)} />
        <span data-mode-label="">{pill.label}</span>
      </span>
      {pill.activity ? <span data-mode-activity="">{pill.activity}</span> : null}
    </Link>
  );
}
