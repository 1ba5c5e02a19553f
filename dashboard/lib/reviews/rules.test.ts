import { describe, expect, it } from 'vitest';
import { ApiError } from '../api/errors';
import type { DashboardSettings } from '../settings/types';
import {
  apiErrorText,
  approveToast,
  bookingUrlChange,
  draftWeekDisabled,
  googleNotice,
  headerAction,
  postAvatar,
  postCta,
  postDate,
  postStatusLabel,
  postTitle,
  replyButtonLabel,
  replyToCopy,
  reviewHeading,
  reviewUrlLines,
  weeklySettings,
} from './rules';
import type { WeeklyGooglePost } from './types';

const post = (fields: Partial<WeeklyGooglePost> = {}): WeeklyGooglePost => ({ id: 'p1', status: 'draft', ...fields });

describe('reviews and replies', () => {
  it('heads a review with its source, rating and reviewer', () => {
    expect(reviewHeading({ id: 'r', source: 'yelp', rating: 4, reviewer_name: 'Ann', text: '' })).toBe(
      'yelp · 4/5 · Ann',
    );
  });

  it.each([
    ['google', 'Post to Google'],
    ['yelp', 'Copy draft'],
    ['other', 'Copy draft'],
  ])('offers for a %s review %s', (source, label) => {
    expect(replyButtonLabel(source)).toBe(label);
  });

  it.each([
    [{ reply_status: 'copied', reply_text: 'Thanks!' }, 'Thanks!'],
    [{ reply_status: 'copied', reply_text: '' }, null],
    [{ reply_status: 'posted', reply_text: 'Thanks!' }, null],
    [null, null],
  ])('copies the reply of %j: %s', (outcome, text) => {
    expect(replyToCopy(outcome)).toBe(text);
  });

  it('sends the extra review sites one per line, without blank lines', () => {
    expect(reviewUrlLines(' https://yelp.com/biz/a \n\n https://bbb.org/b\r\n')).toEqual([
      'https://yelp.com/biz/a',
      'https://bbb.org/b',
    ]);
  });

  it.each([
    [new ApiError('Google said no', 400, null), 'Google said no'],
    [new ApiError(' ', 500, null), 'Try again.'],
    [new Error('plain'), 'Try again.'],
  ])('tells a failure %s as %s', (error, text) => {
    expect(apiErrorText(error, 'Try again.')).toBe(text);
  });
});

describe('the Google connection', () => {
  const record = (fields: Partial<DashboardSettings>) => ({ settings: {}, ...fields }) as DashboardSettings;

  it.each([
    ['connected in the inbox', true, record({}), 'sync'],
    ['not set up on the service', false, record({ oauth_setup_needed: ['google_business'] } as never), 'coming-soon'],
    ['connectable', false, record({ oauth_available: ['google_business'] } as never), 'connect'],
    ['settings not read yet', false, undefined, 'connect'],
  ])('offers, when %s, %s', (_name, connected, settings, action) => {
    expect(headerAction(connected, settings)).toBe(action);
  });

  it.each([
    ['no connection', record({}), 'connect'],
    ['a connection', record({ integrations: { google_business: true } }), null],
    [
      'a connection to sign in again',
      record({ integrations: { google_business: true }, oauth_reconnect_needed: ['google_business'] }),
      'reconnect',
    ],
    [
      'no posting grant',
      record({ integrations: { google_business: true }, token_grants_local_posts: false }),
      'reconnect',
    ],
  ])('notes %s', (_name, settings, notice) => {
    expect(googleNotice(settings)).toBe(notice);
  });
});

describe('the weekly post controls', () => {
  it('reads the defaults and the stored values', () => {
    expect(weeklySettings({})).toEqual({
      enabled: false,
      autoPublish: false,
      paused: false,
      weekday: 1,
      hour: 10,
      bookingUrl: '',
    });
    expect(
      weeklySettings({
        gbp_autopost_enabled: true,
        gbp_autopost_weekday: 6,
        gbp_autopost_hour: 0,
        gbp_booking_url: 'x',
      }),
    ).toMatchObject({ enabled: true, weekday: 6, hour: 0, bookingUrl: 'x' });
    expect(weeklySettings({ gbp_autopost_weekday: 7, gbp_autopost_hour: 24 })).toMatchObject({ weekday: 1, hour: 10 });
  });

  it.each([
    ['https://book.test', 'https://book.test ', undefined],
    ['https://book.test', '', null],
    ['', ' https://new.test ', 'https://new.test'],
    ['', '  ', undefined],
  ])('saving %j after typing %j sends %j', (saved, typed, change) => {
    expect(bookingUrlChange(saved, typed)).toBe(change);
  });

  it.each([
    [{ enabled: true, paused: false }, false, true, false],
    [{ enabled: false, paused: false }, false, true, true],
    [{ enabled: true, paused: true }, false, true, true],
    [{ enabled: true, paused: false }, true, true, true],
    [{ enabled: true, paused: false }, false, false, true],
  ])('with %j, busy %s and connected %s, drafting is disabled: %s', (fields, busy, connected, disabled) => {
    expect(draftWeekDisabled({ ...weeklySettings({}), ...fields }, busy, connected)).toBe(disabled);
  });
});

describe('a weekly Google post card', () => {
  it.each([
    ['draft', 'Waiting for your approval'],
    ['published', 'Posted to Google'],
    ['failed', "Didn't post"],
    ['queued', 'queued'],
  ])('labels %s as %s', (status, label) => {
    expect(postStatusLabel(status)).toBe(label);
  });

  it.each([
    [post({ published_at: '2026-03-10T15:00:00Z', generated_at: '2026-03-02T15:00:00Z' }), 'Mar 10'],
    [post({ generated_at: '2026-03-02T15:00:00Z' }), 'Mar 2'],
    [post({ period_key: '2026-W11' }), '2026-W11'],
  ])('dates %j as %s', (card, date) => {
    expect(postDate(card, 'en-US')).toBe(date);
  });

  it.each([
    ['book', 'Book'],
    ['BOOK', 'Book'],
    ['CALL', 'Call'],
    [null, 'Call'],
    ['LEARN_MORE', 'Call'],
  ])('shows the call to action %s as %s', (cta, chip) => {
    expect(postCta(cta)).toBe(chip);
  });

  it.each([
    ['bright pipes', post({ location_title: 'North' }), 'B', 'North'],
    [undefined, post({ location_title: 'north shop' }), 'N', 'north shop'],
    ['', post(), 'G', ''],
  ])('for the business %j gives the avatar and title of %j', (name, card, avatar, title) => {
    expect(postAvatar(name, card)).toBe(avatar);
    expect(postTitle(name, card)).toBe(title);
  });

  it.each([
    [{ status: 'failed' }, 'error', "Google didn't take the post", 'Check the listing and try again.'],
    [
      { status: 'failed', error_message: 'Listing suspended' },
      'error',
      "Google didn't take the post",
      'Listing suspended',
    ],
    [{ status: 'published' }, 'success', 'Posted to Google', "This listing now shows this week's What's New update."],
  ])('tells an approve reply %j', (reply, kind, title, description) => {
    expect(approveToast(reply)).toEqual({ kind, title, description });
  });
});
