// The approvals queue: drafted customer messages as cards, and what an approval did.
import { DASHBOARD_API as D } from '../api/paths';
import type { ToastInput } from '../toasts';

/** The queue's cache key: the whole list, without a status filter. */
export const DRAFTS_KEY = `${D}/outbound-drafts`;

export interface OutboundDraft {
  id: string;
  kind: string;
  channel: string;
  subject: string;
  to_address: string;
  body: string;
  status: string;
  blocked_reason: string;
}

const text = (value: unknown) => (typeof value === 'string' ? value : '');
const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** The drafts of the reply, in reply order; anything that is no draft is left out. */
export function readDrafts(value: unknown): OutboundDraft[] {
  const list = isObject(value) && Array.isArray(value.drafts) ? value.drafts : [];
  return list.filter(isObject).flatMap((draft) => {
    const id = typeof draft.id === 'number' ? String(draft.id) : text(draft.id);
    if (id === '') return [];
    return [
      {
        id,
        kind: text(draft.kind),
        channel: text(draft.channel),
        subject: text(draft.subject),
        to_address: text(draft.to_address),
        body: text(draft.body),
        status: text(draft.status),
        blocked_reason: text(draft.blocked_reason),
      },
    ];
  });
}

/** "<kind> · <channel>", the kind with every underscore as a blank. */
export const draftHeading = (draft: OutboundDraft) => `${draft.kind.replaceAll('_', ' ')} · ${draft.channel}`;

export const draftSubject = (draft: OutboundDraft) => draft.subject || '(no subject)';

export function draftStatusLabel(status: string): string {
  if (status === 'sent') return 'Sent';
  if (status === 'blocked') return 'Blocked';
  if (status === 'approved') return 'Approved — not sent (watching first)';
  return 'Waiting for you';
}

export const draftRecipientLine = (draft: OutboundDraft) =>
  `To ${draft.to_address} · ${draftStatusLabel(draft.status)}`;

export const isApprovable = (draft: OutboundDraft) => draft.status === 'pending';

/** The toast after an approval, by what the service did with the draft. */
export function approvalToast(reply: unknown): ToastInput {
  const outcome = isObject(reply) ? reply : {};
  if (outcome.status === 'sent') {
    return { kind: 'success', title: 'Approved and sent', description: `Email went to ${text(outcome.to_address)}.` };
  }
  if (outcome.status === 'blocked') {
    return {
      kind: 'info',
      title: 'Not sent',
      description:
        text(outcome.blocked_reason) || 'SMS was not sent. Check consent, quiet hours, or Settings → Texting.',
    };
  }
  return {
    kind: 'info',
    title: 'Approved',
    description: 'Ruvo is in watch-first mode, so this was not delivered to the customer.',
  };
}
