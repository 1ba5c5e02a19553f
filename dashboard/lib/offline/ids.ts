// Identifiers made offline carry a kind prefix, so they are never taken for the service's own.

import type { RandomSource } from './env';

const HEX = '0123456789abcdef';
const BASE36 = '0123456789abcdefghijklmnopqrstuvwxyz';

function draw(random: RandomSource, alphabet: string, count: number): string {
  let out = '';
  for (let i = 0; i < count; i += 1) {
    const index = Math.min(alphabet.length - 1, Math.floor(random() * alphabet.length));
    out += alphabet[Math.max(0, index)];
  }
  return out;
}

export interface Ids {
  hex(count: number): string;
  base36(count: number): string;
  clientId(): string;
  customerId(): string;
  appointmentId(): string;
  reviewId(): string;
  blogPostId(): string;
  gbpPostId(): string;
  voiceRuleId(): string;
  inviteId(): string;
  staffMemberId(): string;
}

export function createIds(random: RandomSource, nowMs: () => number): Ids {
  const base36 = (count: number) => draw(random, BASE36, count);
  return {
    hex: (count) => draw(random, HEX, count),
    base36,
    clientId: () => `local-${draw(random, HEX, 8)}`,
    customerId: () => `cust-${base36(8)}`,
    appointmentId: () => `appt-${base36(8)}`,
    reviewId: () => `rv-${nowMs()}-${base36(6)}`,
    blogPostId: () => `post-${nowMs()}-${base36(4)}`,
    gbpPostId: () => `gbp-${nowMs()}`,
    voiceRuleId: () => `voice-rule-${base36(12)}`,
    inviteId: () => `inv-${base36(8)}`,
    staffMemberId: () => `usr-${base36(8)}`,
  };
}

/** Tickets count from 1 for the life of the page. */
export function ticketId(number: number): string {
  return `tkt_local_${number}`;
}

export function ticketDisplayNumber(number: number): string {
  return `T-${number}`;
}
