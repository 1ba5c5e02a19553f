import { describe, expect, it } from 'vitest';
import { ApiError } from '../api/errors';
import { failureToast } from './failure-toast';

describe('failureToast', () => {
  it.each([
    ['the service message', new ApiError('Nope', 400), 'Try again.', 'Nope'],
    ['a blank message takes the fallback', new ApiError(' ', 500), 'Try again.', 'Try again.'],
    ['another error takes the fallback', new TypeError('Failed to fetch'), 'Try again.', 'Try again.'],
    ['no fallback', new Error('x'), undefined, undefined],
  ])('%s', (_name, error, fallback, description) => {
    expect(failureToast('Failed', error, fallback)).toEqual({
      kind: 'error',
      title: 'Failed',
      ...(description === undefined ? {} : { description }),
    });
  });
});
