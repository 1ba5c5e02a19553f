'use client';

import type { ReactNode } from 'react';
import { Card } from '@/components/ui/card';
import { CountUp } from '@/components/ui/count-up';
import { countOf } from '@/lib/voice/number-card';
import type { ReportSummary } from '@/lib/voice/types';

const LOADING = 'Loading from your workspace...';

function Tile({ label, figure, caption }: { label: string; figure: ReactNode; caption: string }) {
  return (
    <Card tone="glass" className="flex flex-col gap-1.5">
      <p className="ruvo-eyebrow">{label}</p>
      <p className="ruvo-serif ruvo-tabular text-large text-ruvo-text">{figure}</p>
      <p className="text-label text-ruvo-text-muted">{caption}</p>
    </Card>
  );
}

/** Calls answered, the pickup goal and jobs booked from calls. */
export function VoiceStats({ reports, loading }: { reports: ReportSummary | undefined; loading: boolean }) {
  const calls = countOf(reports?.calls_caught);
  const booked = countOf(reports?.jobs_booked);
  const period = typeof reports?.period_label === 'string' && reports.period_label ? reports.period_label : null;
  return (
    <div className="grid gap-3 md:grid-cols-3" data-voice-stats="">
      <Tile
        label={period ? `Calls (${period})` : 'Calls this period'}
        figure={<CountUp value={calls} />}
        caption={
          loading ? LOADING : calls === 0 ? 'No calls yet -- forward a number to start' : 'answered in under four rings'
        }
      />
      <Tile
        label="Pickup goal"
        figure="Four-ring pickup"
        caption="Ruvo should greet the caller before the fifth ring. This is a target, not a live measurement."
      />
      <Tile
        label="Booked from calls"
        figure={<CountUp value={booked} />}
        caption={
          loading
            ? LOADING
            : booked === 0
              ? "No bookings yet -- they'll land here as Ruvo books them"
              : 'jobs landed on the calendar'
        }
      />
    </div>
  );
}
