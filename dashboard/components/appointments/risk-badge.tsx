'use client';

import { useEffect, useId, useRef, useState } from 'react';
import { cn } from '@/lib/cn';
import { NO_REASONS, RISK_FOOTNOTE, riskBadge } from '@/lib/appointments/risk';

export interface RiskBadgeProps {
  risk: unknown;
  reasons: readonly string[];
}

/** "May not show · 45%": a button that opens why the booking was flagged; nothing below the risk line. */
export function RiskBadge({ risk, reasons }: RiskBadgeProps) {
  const badge = riskBadge(risk);
  const [open, setOpen] = useState(false);
  const root = useRef<HTMLSpanElement>(null);
  const panelId = useId();

  useEffect(() => {
    if (!open) return;
    const onDown = (event: MouseEvent) => {
      if (root.current && !root.current.contains(event.target as Node)) setOpen(false);
    };
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') setOpen(false);
    };
    document.addEventListener('mousedown', onDown);
    document.addEventListener('keydown', onKey);
    return () => {
      document.removeEventListener('mousedown', onDown);
      document.removeEventListener('keydown', onKey);
    };
  }, [open]);

  if (!badge) return null;
  return (
    <span ref={root} className="relative inline-flex" onClick={(event) => event.stopPropagation()}>
      <button
        type="button"
        aria-label={badge.accessibleName}
        aria-expanded={open}
        aria-controls={open ? panelId : undefined}
        data-tone={badge.tone}
        onClick={() => setOpen((shown) => !shown)}
        className={cn(
          'inline-flex items-center rounded-full px-2 py-0.5 text-xs font-medium whitespace-nowrap',
          badge.tone === 'amber' ? 'bg-ruvo-warn/15 text-ruvo-warn' : 'bg-ruvo-crit/15 text-ruvo-crit',
        )}
      >
        {badge.text}
      </button>
      {open ? (
        <div
          id={panelId}
          role="region"
          aria-label="No-show risk explanation"
          className="ruvo-glass absolute top-full left-0 z-(--z-drawer) mt-2 flex w-72 flex-col gap-2 bg-ruvo-surface p-4 text-left text-body"
        >
          <p className="font-semibold text-ruvo-text">Why Ruvo flagged this</p>
          {reasons.length ? (
            <ul className="list-disc pl-5 text-ruvo-text-secondary">
              {reasons.map((reason, index) => (
                <li key={index}>{reason}</li>
              ))}
            </ul>
          ) : (
            <p className="text-ruvo-text-secondary">{NO_REASONS}</p>
          )}
          <p className="text-xs text-ruvo-text-muted">{RISK_FOOTNOTE}</p>
          <button type="button" className="self-end text-label text-ruvo-brass" onClick={() => setOpen(false)}>
            Close
          </button>
        </div>
      ) : null}
    </span>
  );
}
