import { isIntegrationConnected, type IntegrationId, type IntegrationSources } from './integrations';

const CALENDAR_IDS: readonly IntegrationId[] = ['google_calendar', 'outlook_calendar'];

// The watch after an OAuth sign-in was started: the settings record is reloaded on a fixed beat until the service
// had time to finish the exchange, so the tile turns to Connected without the owner doing anything.

export const CONNECT_WATCH_INTERVAL_MS = 4_000;
export const CONNECT_WATCH_SPAN_MS = 120_000;

/** Whether a beat at `now` of a watch started at `startedAt` still reloads (the span is not over yet). */
export function connectWatchRunning(startedAt: number | null, now: number): boolean {
  return startedAt !== null && now - startedAt < CONNECT_WATCH_SPAN_MS;
}

/** The query value the service's sign-in redirect leaves on the screen's address. */
export const OAUTH_RETURN_PARAM = 'oauth';
export const OAUTH_CONNECTED = 'connected';

/** Whether the record shows a calendar connected: only then does a return from sign-in say so. */
export function hasCalendarConnected(sources: IntegrationSources | undefined): boolean {
  return Boolean(sources) && CALENDAR_IDS.some((id) => isIntegrationConnected(sources!, id));
}
