// One conversation as its screen shows it. The reply is read field by field: a field of the wrong kind counts as
// absent, so a malformed record shows what it can instead of breaking the screen.
import type { ToastInput } from '../toasts';
import type { Tone } from './types';

export interface ConversationMessage {
  id: string;
  author: string;
  text: string;
  at: string | null;
}

export interface ConversationDetail {
  id: string;
  customer_name: string | null;
  customer_phone: string | null;
  channel: string;
  emotional_state: string | null;
  started_at: string | null;
  estimated_value_cents: number | null;
  summary: string | null;
  assigned_to_user_id: string | null;
  emergency: boolean;
  mode: string;
  messages: ConversationMessage[];
  messaging_window: { open: boolean; message: string | null } | null;
  trace: unknown;
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown): string | null => (typeof value === 'string' ? value : null);
const finite = (value: unknown): number | null => (typeof value === 'number' && Number.isFinite(value) ? value : null);

function readMessages(value: unknown): ConversationMessage[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((item, index) => {
    if (!isRecord(item) || typeof item.text !== 'string') return [];
    return [{ id: text(item.id) ?? `m-${index}`, author: text(item.author) ?? '', text: item.text, at: text(item.at) }];
  });
}

function readWindow(value: unknown): ConversationDetail['messaging_window'] {
  if (!isRecord(value)) return null;
  return { open: value.open !== false, message: text(value.message) };
}

/** The record of a reply; null when the reply is not an object. */
export function readConversation(reply: unknown): ConversationDetail | null {
  if (!isRecord(reply)) return null;
  return {
    id: text(reply.id) ?? '',
    customer_name: text(reply.customer_name),
    customer_phone: text(reply.customer_phone),
    channel: text(reply.channel) ?? '',
    emotional_state: text(reply.emotional_state),
    started_at: text(reply.started_at),
    estimated_value_cents: finite(reply.estimated_value_cents),
    summary: text(reply.summary),
    assigned_to_user_id: text(reply.assigned_to_user_id),
    emergency: reply.emergency === true,
    mode: text(reply.mode) ?? '',
    messages: readMessages(reply.messages),
    messaging_window: readWindow(reply.messaging_window),
    trace: reply.trace ?? null,
  };
}

export const isHuman = (detail: Pick<ConversationDetail, 'mode'>) => detail.mode === 'human';

export const DEFAULT_WINDOW_MESSAGE =
  "Facebook and Instagram only allow replies within 24 hours of the customer's last message.";

/** The banner text when replies are shut out by the channel's messaging window; null while replies may go. */
export function closedWindowText(detail: Pick<ConversationDetail, 'channel' | 'messaging_window'>): string | null {
  const channel = detail.channel.toLowerCase();
  const window = detail.messaging_window;
  if ((channel !== 'facebook' && channel !== 'instagram') || !window || window.open) return null;
  return window.message ?? DEFAULT_WINDOW_MESSAGE;
}

/** The status in the header. */
export function headerStatus(detail: Pick<ConversationDetail, 'emergency' | 'mode'>): { label: string; tone: Tone } {
  if (detail.emergency) return { label: 'Emergency', tone: 'crit' };
  if (isHuman(detail)) return { label: "You're responding", tone: 'warn' };
  return { label: 'Ruvo handling', tone: 'info' };
}

export type ConversationMode = 'human' | 'auto';

/** The mode a switch asks for: back to the agent from a person, else to a person. */
export const switchTarget = (mode: string): ConversationMode => (mode === 'human' ? 'auto' : 'human');

export const MODE_DONE: Readonly<Record<ConversationMode, ToastInput>> = {
  human: { kind: 'info', title: "You're handling this now", description: 'Ruvo has paused and is watching.' },
  auto: {
    kind: 'success',
    title: 'Ruvo is handling this again',
    description: 'Ruvo will reply on your behalf from here.',
  },
};

export const MODE_FAILED: Readonly<Record<ConversationMode, ToastInput>> = {
  human: { kind: 'error', title: "Couldn't take over", description: 'Please check your connection and try again.' },
  auto: {
    kind: 'error',
    title: "Couldn't hand back to Ruvo",
    description: 'Please check your connection and try again.',
  },
};

export const REPLY_LIMIT = 4000;

/** The toast after a reply was accepted, from the reply's `delivery`. */
export function deliveryToast(reply: unknown): ToastInput {
  const delivery = isRecord(reply) && isRecord(reply.delivery) ? reply.delivery : {};
  const error = text(delivery.error);
  const delivered = delivery.delivered !== false;
  const title =
    error !== null && error.includes('24')
      ? 'Outside the 24-hour messaging window'
      : delivered
        ? 'Reply sent'
        : 'Saved — not sent';
  return delivered
    ? { kind: 'success', title, description: 'Customer will see your reply.' }
    : { kind: 'info', title, description: error || 'Logged in the thread. Channel unavailable.' };
}

/** Where a message sits and how it is tinted. */
export const messageSide = (author: string) =>
  author === 'customer' ? 'customer' : author === 'owner' ? 'owner' : 'agent';
