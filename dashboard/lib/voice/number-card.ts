// The number card of the voice screen: which of the workspace's numbers Ruvo answers on, the card's status pill,
// the three forwarding codes and the texts of a forwarding test.
import type { ToastInput } from '../toasts';
import { FORWARDING_TEST_MINUTES } from '../forms/byo-number';
import { buildDialCode } from '../forms/dial-codes';
import type { ChannelPhoneNumber, ForwardingTestResult } from './types';

const digitsOf = (value: unknown) => (typeof value === 'string' ? value.replace(/\D/g, '') : '');

/** The number callers are forwarded to: an active one that is not the owner's own line, else any active one. */
export function agentNumber(numbers: readonly ChannelPhoneNumber[] | null | undefined): ChannelPhoneNumber | null {
  const active = (numbers ?? []).filter((item) => item && item.status === 'active');
  return active.find((item) => item.purpose !== 'owner_business') ?? active[0] ?? null;
}

/** A number is there once it has ten digits. */
export function hasAgentNumber(number: ChannelPhoneNumber | null): number is ChannelPhoneNumber {
  return digitsOf(number?.phone_number).length >= 10;
}

/** The card's status pill. */
export function numberStatus(number: ChannelPhoneNumber | null, callsCaught: number | null | undefined): string {
  if (!hasAgentNumber(number)) return 'No number yet';
  if (number.a2p_status !== 'approved') return 'Number ready — texts may take a day';
  const calls = typeof callsCaught === 'number' && Number.isFinite(callsCaught) ? callsCaught : 0;
  if (calls === 0) return 'Ready — waiting for the first call';
  return `Ready — ${calls} ${calls === 1 ? 'call answered' : 'calls answered'}`;
}

/** The carrier codes that forward a shop line to Ruvo, by when they forward. */
export const FORWARDING_CODES = [
  { prefix: '**61', label: 'Forward on no-answer' },
  { prefix: '**67', label: 'Forward on busy' },
  { prefix: '**62', label: 'Forward when declined' },
] as const;

/** The three codes for a number, each with its label. */
export function forwardingCodes(number: string) {
  return FORWARDING_CODES.map((item) => ({ ...item, code: buildDialCode(item.prefix, number) }));
}

/** The toast of a forwarding test's reply. */
export function forwardingToast(result: ForwardingTestResult): ToastInput {
  if (result.seen) {
    return {
      kind: 'success',
      title: 'Forwarding is working',
      description: `Ruvo saw ${result.from_number || 'a caller'} in the last ${result.window_minutes ?? FORWARDING_TEST_MINUTES} minutes.`,
    };
  }
  return {
    kind: 'info',
    title: 'No test call yet',
    description: 'Call your shop number from another phone, then tap Test my forwarding again.',
  };
}

/** A count from a reply: a finite number, else 0. */
export function countOf(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : 0;
}
