import { describe, expect, it } from 'vitest';
import { ApiError } from '../api/errors';
import { calendarIntegration, startCalendarSignIn } from './calendar';

describe('calendar sign-in', () => {
  it.each([
    ['an https address', { authorize_url: 'https://accounts.test/o?x=1' }, true, 'Finish connecting in your browser'],
    ['no address', {}, true, 'No authorize URL returned — OAuth may not be configured yet.'],
    [
      'a script address',
      { authorize_url: 'javascript:alert(1)' },
      true,
      'No authorize URL returned — OAuth may not be configured yet.',
    ],
    [
      'a mail address',
      { authorize_url: 'mailto:a@x.test' },
      true,
      'No authorize URL returned — OAuth may not be configured yet.',
    ],
    [
      'an address the opener refuses',
      { authorize_url: 'https://a.test' },
      false,
      'No authorize URL returned — OAuth may not be configured yet.',
    ],
  ])('with %s', async (_name, reply, opens, text) => {
    const opened: string[] = [];
    const toast = await startCalendarSignIn(
      async () => reply,
      async (url) => {
        opened.push(url);
        return opens;
      },
    );
    expect([toast.title, toast.description].some((part) => part === text)).toBe(true);
    expect(opened.length).toBe('authorize_url' in reply && reply.authorize_url.startsWith('http') ? 1 : 0);
  });

  it.each([
    [new ApiError('OAuth is off', 503), 'OAuth is off'],
    [new TypeError('Failed to fetch'), "Couldn't start calendar sign-in."],
  ])('a failed call (%s) says so', async (error, text) => {
    const toast = await startCalendarSignIn(
      () => Promise.reject(error),
      async () => true,
    );
    expect([toast.kind, toast.title, toast.description]).toEqual(['error', 'Connect failed', text]);
  });

  it('names the integrations of the two calendars', () => {
    expect([calendarIntegration('google'), calendarIntegration('outlook'), calendarIntegration('calcom')]).toEqual([
      'google_calendar',
      'outlook_calendar',
      undefined,
    ]);
  });
});
