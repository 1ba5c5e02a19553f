import { describe, expect, it } from 'vitest';
import { ApiError, apiMessageOr, formatDetail, isNetworkError, setupSaveMessage } from './errors';

describe('formatDetail', () => {
  it.each<[string, unknown, string | undefined]>([
    ['a text', 'Slot taken', 'Slot taken'],
    ['a blank text', '   ', undefined],
    [
      'a labelled field with a message',
      [{ loc: ['body', 'owner_alert_phone'], msg: 'not a mobile number' }],
      'Your mobile: not a mobile number',
    ],
    [
      'the alert email and a field that is not accepted',
      [
        { loc: ['body', 'notification_email'], msg: 'bad', type: 'value_error' },
        { loc: ['body', 'foo_bar'], type: 'extra_forbidden', msg: 'Extra inputs' },
      ],
      'Alert email: enter a valid email or skip. foo bar: this field is not accepted',
    ],
    ['a numeric location, no message', [{ loc: ['body', 'hours', 2] }], '2: invalid value'],
    ['no location', [{ msg: 'too many requests' }], 'Request: too many requests'],
    ['texts, non-objects and blanks', ['  first  ', 7, '', null], 'first. Invalid value. Invalid value'],
    ['an empty list', [], undefined],
    ['an object with a message', { message: 'Plan required', detail: 'x' }, 'Plan required'],
    ['an object with a detail', { message: ' ', detail: 'Nested' }, 'Nested'],
    ['anything else', 42, undefined],
  ])('%s', (_name, detail, expected) => {
    expect(formatDetail(detail)).toBe(expected);
  });
});

describe('network errors and the set-up message', () => {
  const abort = new DOMException('aborted', 'AbortError');
  it.each<[string, unknown, boolean, string]>([
    [
      'a failed fetch',
      new TypeError('Failed to fetch'),
      true,
      'Check your connection and try again — Ruvo is not live until this succeeds.',
    ],
    ['an abort', abort, true, 'Check your connection and try again — Ruvo is not live until this succeeds.'],
    [
      'a refusal',
      new ApiError('  Business name: required ', 422),
      false,
      'Business name: required Ruvo is not live until this succeeds.',
    ],
    [
      'an error without a message',
      new ApiError('', 500),
      false,
      'Could not save your setup. Ruvo is not live until this succeeds.',
    ],
    ['not an error', 'boom', false, 'Could not save your setup. Ruvo is not live until this succeeds.'],
  ])('%s', (_name, error, network, message) => {
    expect(isNetworkError(error)).toBe(network);
    expect(setupSaveMessage(error)).toBe(message);
  });
});

describe('failure texts', () => {
  it.each([
    [new ApiError('Turn on Tickets first', 404), 'Turn on Tickets first'],
    [new ApiError('  ', 500), 'Fixed text.'],
    [new TypeError('Failed to fetch'), 'Fixed text.'],
    ['boom', 'Fixed text.'],
  ])('%o reads %j', (error, text) => expect(apiMessageOr(error, 'Fixed text.')).toBe(text));
});
