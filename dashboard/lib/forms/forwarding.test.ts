import { describe, expect, it } from 'vitest';
import { forwardingTestLine, forwardingTestProgress, normaliseByoNumberStatus } from './byo-number';
import { forwardingSteps, testCallSteps } from './forwarding';

describe('forwarding texts', () => {
  it('names the Ruvo number, or "your Ruvo number" when blank', () => {
    expect(forwardingSteps('(720) 555-0101')[0]).toBe(
      'Write down this Ruvo number: (720) 555-0101. That is the only number you forward to.',
    );
    expect(forwardingSteps('')[2]).toBe('Turn forwarding on and enter your Ruvo number as the forward-to number.');
    expect(forwardingSteps('x')).toHaveLength(5);
    expect(testCallSteps('', '(720) 555-0101')).toEqual([
      'From a different phone (not the number customers already know), call the number customers already know.',
      'If forwarding is on, that call should reach Ruvo at (720) 555-0101 and Ruvo should greet the caller.',
      'Come back here and tap Test my forwarding. Ruvo looks for a call in the last 15 minutes.',
    ]);
  });
});

describe('business number status', () => {
  it('takes the Ruvo number from the forwarding block when the top one is missing', () => {
    const status = normaliseByoNumberStatus({
      verified: true,
      business_number: '+13035550100',
      forwarding: { ruvo_number: '+17205550101', carriers: [{ id: 'att', always: '*72 + number' }, { name: 'x' }] },
    });
    expect(status).toEqual({
      verified: true,
      pending: false,
      business_number: '+13035550100',
      ruvo_number: '+17205550101',
      carriers: [{ id: 'att', name: 'att', always: '*72 + number', no_answer: '', busy: '', cancel: '' }],
    });
    expect(normaliseByoNumberStatus(null).ruvo_number).toBe('');
  });

  it.each([
    [{ seen: true, from_number: '+1303', window_minutes: 15 }, 'Seen +1303 in the last 15 min'],
    [{ seen: true, from_number: null, window_minutes: 10 }, 'Seen a caller in the last 10 min'],
    [{ seen: false }, 'No inbound in the last 15 min'],
  ])('reports the test %j as %j', (reply, line) => expect(forwardingTestLine(reply)).toBe(line));

  it.each([
    ['running', 62],
    ['seen', 100],
    ['unseen', 18],
  ] as const)('fills the test bar %s to %i', (state, value) => expect(forwardingTestProgress(state)).toBe(value));
});
