'use client';
// "Recent activity": the latest conversations and bookings, newest first, each with its age.
import { relativeTime } from '@/lib/format';
import type { ActivityEntry } from '@/lib/home/activity';

export function RecentActivity({ entries, now }: { entries: ActivityEntry[]; now: number }) {
  if (entries.length === 0) return null;
  return (
    <section aria-label="Recent activity" className="ruvo-glass flex flex-col gap-3 p-5">
      <h2 className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">Recent activity</h2>
      <ul className="flex flex-col gap-2">
        {entries.map((entry) => (
          <li key={entry.key} data-activity className="flex items-start justify-between gap-3">
            <span className="flex min-w-0 flex-col">
              <span className="text-body text-ruvo-text">{entry.title}</span>
              {entry.detail ? <span className="truncate text-label text-ruvo-text-muted">{entry.detail}</span> : null}
            </span>
            <span className="shrink-0 text-label text-ruvo-text-muted">{relativeTime(entry.at, now)}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}
