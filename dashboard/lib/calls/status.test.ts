import { describe, expect, it } from 'vitest';
import { callStatusLabel, callStatusTone } from './status';

describe('call status', () => {
  it.each([
    ['completed', 'brass', 'Completed'],
    ['no_answer', 'warn', 'No-answer'],
    ['no-answer', 'warn', 'No-answer'],
    ['NO_ANSWER', 'warn', 'NO-ANSWER'],
    ['busy', 'warn', 'Busy'],
    ['failed', 'crit', 'Failed'],
    ['Failed', 'crit', 'Failed'],
    ['in_progress_now', 'info', 'In-progress-now'],
    ['ringing', 'info', 'Ringing'],
    ['', 'info', ''],
  ])('%s has the tone %s and reads %s', (status, tone, label) => {
    expect(callStatusTone(status)).toBe(tone);
    expect(callStatusLabel(status)).toBe(label);
  });

  it('reads a status that is not text as an unknown one', () => {
    expect(callStatusTone(null)).toBe('info');
    expect(callStatusLabel(7)).toBe('');
  });
});
