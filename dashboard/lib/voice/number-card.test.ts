import { describe, expect, it } from 'vitest';
import { formatPhone } from '../phone';
import { agentNumber, forwardingCodes, forwardingToast, hasAgentNumber, numberStatus } from './number-card';

const line = (phone_number: string, fields: Record<string, string> = {}) => ({
  phone_number,
  status: 'active',
  ...fields,
});

describe('the agent number', () => {
  it.each([
    ['none', [], null],
    ['only inactive ones', [line('+13035550100', { status: 'released' })], null],
    [
      'an active one that is not the owner line first',
      [line('+13035550100', { purpose: 'owner_business' }), line('+13035550199')],
      '+13035550199',
    ],
    [
      'the owner line only when no other active one',
      [line('+13035550100', { purpose: 'owner_business' })],
      '+13035550100',
    ],
    [
      'not an inactive one over the owner line',
      [line('+13035550100', { purpose: 'owner_business' }), line('+13035550199', { status: 'grace' })],
      '+13035550100',
    ],
  ])('%s', (_case, numbers, expected) => expect(agentNumber(numbers)?.phone_number ?? null).toBe(expected));

  it.each([
    ['+1 (415) 555-0100', true],
    ['555-0100', false],
    ['', false],
  ])('%j counts as a number: %j', (phone, present) => expect(hasAgentNumber(line(phone))).toBe(present));
});

describe('the status pill', () => {
  it.each([
    [null, 3, 'No number yet'],
    [line('+14155550100', { a2p_status: 'pending' }), 3, 'Number ready — texts may take a day'],
    [line('+14155550100', { a2p_status: 'approved' }), undefined, 'Ready — waiting for the first call'],
    [line('+14155550100', { a2p_status: 'approved' }), 1, 'Ready — 1 call answered'],
    [line('+14155550100', { a2p_status: 'approved' }), 14, 'Ready — 14 calls answered'],
  ])('%j with %j calls: %s', (number, calls, pill) => expect(numberStatus(number, calls)).toBe(pill));
});

describe('the forwarding test', () => {
  it.each([
    [
      { seen: true, from_number: '+13035550123', window_minutes: 15 },
      'success',
      'Ruvo saw +13035550123 in the last 15 minutes.',
    ],
    [{ seen: true, from_number: null, window_minutes: 15 }, 'success', 'Ruvo saw a caller in the last 15 minutes.'],
    [
      { seen: false, from_number: null, window_minutes: 10 },
      'info',
      'Call your shop number from another phone, then tap Test my forwarding again.',
    ],
  ])('%j', (result, kind, description) => expect(forwardingToast(result)).toMatchObject({ kind, description }));
});

describe('the number and its codes', () => {
  it('shows +1 (415) 555-0100 as (415) 555-0100 with its three codes', () => {
    expect(formatPhone('+1 (415) 555-0100')).toBe('(415) 555-0100');
    expect(forwardingCodes('+1 (415) 555-0100').map((item) => [item.label, item.code])).toEqual([
      ['Forward on no-answer', '**61*14155550100#'],
      ['Forward on busy', '**67*14155550100#'],
      ['Forward when declined', '**62*14155550100#'],
    ]);
  });

  it('shows a 12-digit foreign number as stored', () => {
    expect(formatPhone(' +44 20 7946 0000 ')).toBe('+44 20 7946 0000');
  });
});
