'use client';

import Link from 'next/link';
import useSWR from 'swr';
import { fetchKey } from '@/lib/fetch-key';
import { recentSessions, sessionMode, sessionName, sessionPage } from '@/lib/conversations/live-sessions';
import { LIVE_SESSIONS_PATH } from '@/lib/conversations/paths';
import { relativeTime } from '@/lib/format';
import { liveSessionHref } from '@/lib/placeholder';
import { TonePill } from './tone-pill';

/** The website-chat sessions of the last 30 minutes, each opening the live console; absent while there are none
 * or the read fails. */
export function LiveStrip() {
  const { data, error } = useSWR(LIVE_SESSIONS_PATH, fetchKey, { refreshInterval: 7_000, shouldRetryOnError: false });
  if (error || data === undefined) return null;
  const now = Date.now();
  const sessions = recentSessions(data, now);
  if (sessions.length === 0) return null;
  return (
    <section aria-labelledby="live-strip-heading" className="flex flex-col gap-2">
      <h2 id="live-strip-heading" className="ruvo-eyebrow-brass">
        Live web chat · {sessions.length}
      </h2>
      <ul className="flex flex-col gap-2">
        {sessions.map((session) => {
          const name = sessionName(session);
          const page = sessionPage(session);
          const mode = sessionMode(session);
          return (
            <li key={session.session_id}>
              <Link
                href={liveSessionHref(session.session_id)}
                aria-label={`Open live console for ${name}`}
                className="ruvo-glass ruvo-glass-hover flex flex-wrap items-center gap-2 px-3 py-2 text-body"
              >
                <TonePill tone="ok" small>
                  Web
                </TonePill>
                <span className="text-xs text-ruvo-text-muted">{relativeTime(session.last_active_at, now)}</span>
                <span className="font-semibold text-ruvo-text">{name}</span>
                {page ? <span className="truncate text-ruvo-text-secondary">on {page}</span> : null}
                <span className="ml-auto">
                  <TonePill tone={mode.tone}>{mode.label}</TonePill>
                </span>
              </Link>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
