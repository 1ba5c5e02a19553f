'use client';

import { useEffect, useId, useRef } from 'react';
import { itemTimeRange } from '@/lib/appointments/calendar';
import { riskReasons } from '@/lib/appointments/risk';
import { sourceLabel } from '@/lib/calendar/normalise';
import type { CalendarEvent } from '@/lib/calendar/types';
import { Button } from '@/components/ui/button';
import { RiskBadge } from './risk-badge';

export interface ItemDetailCardProps {
  item: CalendarEvent;
  zone: string;
  onClose(): void;
}

/** One calendar item in full; "Close" or a press outside shuts it. */
export function ItemDetailCard({ item, zone, onClose }: ItemDetailCardProps) {
  const root = useRef<HTMLElement>(null);
  const titleId = useId();
  useEffect(() => {
    const onDown = (event: MouseEvent) => {
      if (root.current && !root.current.contains(event.target as Node)) onClose();
    };
    document.addEventListener('mousedown', onDown);
    return () => document.removeEventListener('mousedown', onDown);
  }, [onClose]);

  const place = item.source === 'ruvo' ? item.address || item.location : item.location || item.address;
  return (
    <section
      ref={root}
      role="dialog"
      aria-labelledby={titleId}
      className="ruvo-glass flex flex-col gap-2 bg-ruvo-surface p-4 text-body"
    >
      <p className="ruvo-eyebrow">{sourceLabel(item.source)}</p>
      <h3 id={titleId} className="ruvo-serif text-heading text-ruvo-text">
        {item.title}
      </h3>
      <p className="text-ruvo-text-secondary ruvo-tabular">{itemTimeRange(item, zone)}</p>
      {item.customer_name ? <p className="text-ruvo-text">{item.customer_name}</p> : null}
      {place ? <p className="text-ruvo-text-secondary">{place}</p> : null}
      {item.source === 'ruvo' ? (
        <RiskBadge risk={item.no_show_risk} reasons={riskReasons(item)} />
      ) : (
        <p className="text-label text-ruvo-text-muted">
          From the connected {sourceLabel(item.source)} calendar. Example data is labeled when this is a demo workspace.
        </p>
      )}
      <Button kind="ghost" className="self-end" onClick={onClose}>
        Close
      </Button>
    </section>
  );
}
