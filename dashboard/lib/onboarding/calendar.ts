// The Calendar step: the four ways to book, and what starting a calendar sign-in tells the owner.
import { ApiError } from '../api/errors';
import type { ToastInput } from '../toasts';
import type { CalendarProvider } from './draft';

export interface CalendarChoice {
  readonly id: CalendarProvider;
  readonly title: string;
  readonly text: string;
  /** The sign-in button of a calendar the service connects. */
  readonly connectLabel?: string;
  /** The integration the sign-in connects. */
  readonly integration?: 'google_calendar' | 'outlook_calendar';
}

export const CALENDAR_CHOICES: readonly CalendarChoice[] = [
  {
    id: 'internal',
    title: 'Ruvo scheduler (recommended)',
    text: 'Bookings live in Ruvo now. Connect Google or Outlook anytime from Settings → Integrations.',
  },
  {
    id: 'google',
    title: 'Google Calendar',
    text: 'Sign in with Google — Ruvo writes booked appointments to your calendar.',
    connectLabel: 'Connect Google Calendar',
    integration: 'google_calendar',
  },
  {
    id: 'outlook',
    title: 'Outlook Calendar',
    text: 'Sign in with Microsoft — Ruvo writes booked appointments to Outlook.',
    connectLabel: 'Connect Microsoft Outlook',
    integration: 'outlook_calendar',
  },
  { id: 'calcom', title: 'Cal.com', text: 'Two-way sync with your existing Cal.com calendar.' },
];

export const calendarIntegration = (provider: CalendarProvider) =>
  CALENDAR_CHOICES.find((choice) => choice.id === provider)?.integration;

const NO_URL: ToastInput = {
  kind: 'error',
  title: 'Connect failed',
  description: 'No authorize URL returned — OAuth may not be configured yet.',
};

const isWebAddress = (url: string) => {
  try {
    const { protocol } = new URL(url);
    return protocol === 'https:' || protocol === 'http:';
  } catch {
    return false;
  }
};

/**
 * Starts a calendar sign-in: asks the service for the sign-in address and opens it outside the application. Only a
 * web address counts as one; anything else is treated like no address, since nothing was opened.
 */
export async function startCalendarSignIn(
  connect: () => Promise<unknown>,
  open: (url: string) => Promise<boolean>,
): Promise<ToastInput> {
  let reply: unknown;
  try {
    reply = await connect();
  } catch (error) {
    return {
      kind: 'error',
      title: 'Connect failed',
      description: error instanceof ApiError && error.message ? error.message : "Couldn't start calendar sign-in.",
    };
  }
  const url = typeof reply === 'object' && reply !== null ? (reply as { authorize_url?: unknown }).authorize_url : null;
  if (typeof url !== 'string' || !isWebAddress(url.trim())) return NO_URL;
  if (!(await open(url.trim()).catch(() => false))) return NO_URL;
  return {
    kind: 'info',
    title: 'Finish connecting in your browser',
    description: 'Approve access, then return here. Bookings will sync once connected.',
  };
}
