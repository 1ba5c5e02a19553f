// The state of an owner's own business number: whether it is verified, and what it forwards to.

export interface CarrierCodes {
  id: string;
  name: string;
  always: string;
  no_answer: string;
  busy: string;
  cancel: string;
}

export interface ByoNumberStatus {
  verified: boolean;
  pending: boolean;
  business_number: string;
  ruvo_number: string;
  carriers: CarrierCodes[];
}

const text = (value: unknown) => (typeof value === 'string' ? value : '');

function carrierCodes(entry: unknown): CarrierCodes | null {
  if (!entry || typeof entry !== 'object') return null;
  const given = entry as Record<string, unknown>;
  const id = text(given.id);
  if (id === '') return null;
  return {
    id,
    name: text(given.name) || id,
    always: text(given.always),
    no_answer: text(given.no_answer),
    busy: text(given.busy),
    cancel: text(given.cancel),
  };
}

/** The reply of the status read, with the Ruvo number also taken from `forwarding` when missing at the top. */
export function normaliseByoNumberStatus(reply: unknown): ByoNumberStatus {
  const given = reply && typeof reply === 'object' ? (reply as Record<string, unknown>) : {};
  const forwarding =
    given.forwarding && typeof given.forwarding === 'object' ? (given.forwarding as Record<string, unknown>) : {};
  const carriers = Array.isArray(forwarding.carriers) ? forwarding.carriers : [];
  return {
    verified: given.verified === true,
    pending: given.pending === true,
    business_number: text(given.business_number),
    ruvo_number: text(given.ruvo_number) || text(forwarding.ruvo_number),
    carriers: carriers.map(carrierCodes).filter((entry): entry is CarrierCodes => entry !== null),
  };
}

export type ForwardingTestState = 'idle' | 'running' | 'seen' | 'unseen';

/** How far the forwarding test's bar is filled. */
export function forwardingTestProgress(state: ForwardingTestState): number {
  if (state === 'running') return 62;
  if (state === 'seen') return 100;
  return 18;
}

export const FORWARDING_TEST_MINUTES = 15;

/** The line beside the test button once a test has answered. */
export function forwardingTestLine(reply: { seen: boolean; from_number?: string | null; window_minutes?: number }) {
  const minutes =
    typeof reply.window_minutes === 'number' && Number.isFinite(reply.window_minutes)
      ? reply.window_minutes
      : FORWARDING_TEST_MINUTES;
  return reply.seen
    ? `Seen ${reply.from_number || 'a caller'} in the last ${minutes} min`
    : `No inbound in the last ${minutes} min`;
}
