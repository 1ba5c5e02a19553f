// The reputation screen's rules: how a review and a weekly Google post are shown, which header button the Google
// connection offers, what the weekly-post controls hold, and what a failed action says.
import { ApiError } from '../api/errors';
import { integrationState, type IntegrationSources } from '../settings/integrations';
import type { DashboardSettings, WorkspaceSettings } from '../settings/types';
import type { InboxReview, WeeklyGooglePost } from './types';

export const WEEKDAYS = ['Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday', 'Sunday'] as const;
export const HOURS = Array.from({ length: 24 }, (_, hour) => `${String(hour).padStart(2, '0')}:00`);

/** The API error's message when it carries one, else the action's own text. */
export const apiErrorText = (error: unknown, fallback: string) =>
  error instanceof ApiError && error.message.trim() !== '' ? error.message : fallback;

export const reviewHeading = (review: InboxReview) => `${review.source} · ${review.rating}/5 · ${review.reviewer_name}`;

export const replyButtonLabel = (source: string) => (source === 'google' ? 'Post to Google' : 'Copy draft');

/** The reply text to put on the clipboard: only a reply the server could not post itself. */
export function replyToCopy(outcome: unknown): string | null {
  if (typeof outcome !== 'object' || outcome === null) return null;
  const { reply_status: status, reply_text: text } = outcome as Record<string, unknown>;
  return status === 'copied' && typeof text === 'string' && text !== '' ? text : null;
}

/** One address per line, trimmed, blank lines dropped; nothing else is checked here. */
export const reviewUrlLines = (text: string) =>
  text
    .split(/\r?\n/)
    .map((line) => line.trim())
    .filter(Boolean);

export type HeaderAction = 'sync' | 'coming-soon' | 'connect';

export function headerAction(googleConnected: boolean, record: IntegrationSources | undefined): HeaderAction {
  if (googleConnected) return 'sync';
  return record && integrationState(record, 'google_business') === 'setup_needed' ? 'coming-soon' : 'connect';
}

export const HEADER_LABELS: Record<HeaderAction, string> = {
  sync: 'Sync Google',
  'coming-soon': 'Coming soon',
  connect: 'Connect Google Business Profile',
};

export interface WeeklySettings {
  enabled: boolean;
  autoPublish: boolean;
  paused: boolean;
  weekday: number;
  hour: number;
  bookingUrl: string;
}

const intIn = (value: unknown, min: number, max: number, fallback: number) =>
  typeof value === 'number' && Number.isInteger(value) && value >= min && value <= max ? value : fallback;

export function weeklySettings(settings: WorkspaceSettings | undefined): WeeklySettings {
  const s = settings ?? {};
  return {
    enabled: s.gbp_autopost_enabled === true,
    autoPublish: s.gbp_autopost_auto_publish === true,
    paused: s.gbp_autopost_paused === true,
    weekday: intIn(s.gbp_autopost_weekday, 0, 6, 1),
    hour: intIn(s.gbp_autopost_hour, 0, 23, 10),
    bookingUrl: typeof s.gbp_booking_url === 'string' ? s.gbp_booking_url : '',
  };
}

/** The change a left booking-URL field makes: undefined for none, null for a cleared field. */
export function bookingUrlChange(saved: string, typed: string): string | null | undefined {
  const value = typed.trim();
  if (value === saved.trim()) return undefined;
  return value === '' ? null : value;
}

export type GoogleNotice = 'connect' | 'reconnect' | null;

export function googleNotice(record: DashboardSettings | undefined): GoogleNotice {
  if (!record || record.integrations?.google_business !== true) return 'connect';
  const reconnect =
    (Array.isArray(record.oauth_reconnect_needed) && record.oauth_reconnect_needed.includes('google_business')) ||
    record.token_grants_local_posts === false;
  return reconnect ? 'reconnect' : null;
}

export const draftWeekDisabled = (weekly: WeeklySettings, busy: boolean, connected: boolean) =>
  busy || !weekly.enabled || weekly.paused || !connected;

const STATUS_LABELS: Record<string, string> = {
  draft: 'Waiting for your approval',
  published: 'Posted to Google',
  failed: "Didn't post",
};

export const postStatusLabel = (status: string) =>
  Object.hasOwn(STATUS_LABELS, status) ? STATUS_LABELS[status] : status;

/** The card's date: when it was posted, else when it was written, as "Mar 10"; else the week it belongs to. */
export function postDate(post: WeeklyGooglePost, locale?: string): string {
  const when = post.published_at || post.generated_at;
  const time = when ? Date.parse(when) : Number.NaN;
  if (Number.isNaN(time)) return post.period_key ?? '';
  return new Intl.DateTimeFormat(locale, { month: 'short', day: 'numeric' }).format(time);
}

export const postCta = (cta: string | null | undefined) => ((cta ?? 'CALL').toUpperCase() === 'BOOK' ? 'Book' : 'Call');

export function postAvatar(businessName: string | undefined, post: WeeklyGooglePost): string {
  const name = [businessName, post.location_title].find((value) => typeof value === 'string' && value.trim() !== '');
  return name ? name.trim().charAt(0).toUpperCase() : 'G';
}

export const postTitle = (businessName: string | undefined, post: WeeklyGooglePost) =>
  post.location_title || businessName || '';

export interface ApproveToast {
  kind: 'success' | 'error';
  title: string;
  description: string;
}

export function approveToast(reply: unknown): ApproveToast {
  const post = (typeof reply === 'object' && reply !== null ? reply : {}) as Partial<WeeklyGooglePost>;
  if (post.status === 'failed') {
    return {
      kind: 'error',
      title: "Google didn't take the post",
      description: post.error_message || 'Check the listing and try again.',
    };
  }
  return {
    kind: 'success',
    title: 'Posted to Google',
    description: "This listing now shows this week's What's New update.",
  };
}

export const draftWeekToast = (autoPublish: boolean) =>
  autoPublish
    ? { title: "Posted this week's update", description: "Google has this week's What's New post." }
    : { title: 'Draft ready', description: 'Read it, edit if you want, then approve. Nothing posts until you do.' };
