// What the campaigns screen shows of a campaign, what its composer and seasonal drafts send, and their toasts.
import { apiMessageOr } from '../api/errors';
import type { ToastInput } from '../toasts';
import type { CampaignStep } from './composer-steps';
import type { Campaign, CampaignDraft, SeasonalEdit } from './types';

const STATUS_LABELS: Readonly<Record<string, string>> = {
  draft: 'Draft',
  approved: 'Approved — not sent',
  sent: 'Sent',
  sending: 'Sending',
};

const statusKey = (campaign: Campaign) => (campaign.status ?? '').trim().toLowerCase();

/** A status as the owner reads it; an unknown one as sent, with its underscores as spaces. */
export function statusLabel(status: string | undefined): string {
  const label = STATUS_LABELS[(status ?? '').trim().toLowerCase()];
  return label ?? (status ?? '').replaceAll('_', ' ');
}

export const isSent = (campaign: Campaign) => statusKey(campaign) === 'sent';
/** A seasonal draft the owner may still edit. */
export const isEditable = (campaign: Campaign) => ['draft', 'approved'].includes(statusKey(campaign));
export const isApproved = (campaign: Campaign) => statusKey(campaign) === 'approved';

/** The campaigns of a list reply with an id; `withoutSeasonal` leaves out the service's seasonal drafts. */
export function campaignsOf(reply: unknown, { withoutSeasonal = false } = {}): Campaign[] {
  const list = reply && typeof reply === 'object' ? (reply as { campaigns?: unknown }).campaigns : undefined;
  if (!Array.isArray(list)) return [];
  return list.filter(
    (entry): entry is Campaign =>
      !!entry &&
      typeof entry === 'object' &&
      typeof (entry as Campaign).id === 'string' &&
      !(withoutSeasonal && (entry as Campaign).kind === 'seasonal'),
  );
}

const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/** The four result figures of a campaign (0 where the service sent none). */
export function resultFigures(campaign: Campaign): { label: string; value: number }[] {
  return [
    { label: 'Sent', value: count(campaign.sent_count) },
    { label: 'Bounced', value: count(campaign.bounced_count) },
    { label: 'Unsubscribed', value: count(campaign.unsubscribed_count) },
    { label: 'Bookings', value: count(campaign.bookings_attributed) },
  ];
}

export const EMPTY_CAMPAIGN: CampaignDraft = { name: '', subject: '', body: '' };

/** A link may prefill the composer; with a subject or body it opens on the message step. */
export function prefilledComposer(params: { get(name: string): string | null } | null | undefined): {
  draft: CampaignDraft;
  step: CampaignStep;
} {
  const read = (name: string) => (params?.get(name) ?? '').trim();
  const draft = { name: read('name'), subject: read('subject'), body: read('body') };
  return { draft, step: draft.subject !== '' || draft.body !== '' ? 'message' : 'name' };
}

/** Whether the fields of a step are filled, so that "Next" may move on. */
export function stepFilled(step: CampaignStep, draft: CampaignDraft): boolean {
  if (step === 'name') return draft.name.trim() !== '';
  if (step === 'message') return draft.subject.trim() !== '' && draft.body.trim() !== '';
  return stepFilled('name', draft) && stepFilled('message', draft);
}

export const campaignBody = (draft: CampaignDraft) => ({
  name: draft.name.trim(),
  channel: 'email' as const,
  subject: draft.subject.trim(),
  body: draft.body.trim(),
});

/** The id of a created campaign; a reply without one counts as a failed create. */
export function campaignId(reply: unknown): string {
  const id = reply && typeof reply === 'object' ? (reply as { id?: unknown }).id : undefined;
  if (typeof id !== 'string' || id === '') throw new Error('The service did not name the new campaign.');
  return id;
}

/** A seasonal draft's own texts, as its edit starts. */
export const editOf = (campaign: Campaign): SeasonalEdit => ({
  subject: campaign.subject ?? '',
  body: campaign.body ?? '',
});

export const isEdited = (campaign: Campaign, edit: SeasonalEdit | undefined) =>
  edit !== undefined && (edit.subject !== editOf(campaign).subject || edit.body !== editOf(campaign).body);

const TRY_AGAIN = 'Try again.';
const CONNECT_SMTP = 'Connect SMTP first.';

export const CAMPAIGN_SENT: ToastInput = {
  kind: 'success',
  title: 'Campaign sent',
  description: 'Only customers with an email and no opt-out were included.',
};

/** Each action's success toast and failure title and fallback. */
export const CAMPAIGN_ACTIONS = {
  send: { done: CAMPAIGN_SENT, failed: "Couldn't send the campaign", fallback: CONNECT_SMTP },
  enable: {
    done: { kind: 'success', title: 'Seasonal drafts are on' },
    failed: "Couldn't turn seasonal drafts on",
    fallback: TRY_AGAIN,
  },
  draft: {
    done: { kind: 'success', title: 'Drafts refreshed' },
    failed: "Couldn't draft seasonal campaigns",
    fallback: TRY_AGAIN,
  },
  save: { done: { kind: 'success', title: 'Draft saved' }, failed: "Couldn't save the draft", fallback: TRY_AGAIN },
  approve: {
    done: { kind: 'success', title: 'Approved. Nothing sent yet.' },
    failed: "Couldn't approve",
    fallback: TRY_AGAIN,
  },
  seasonalSend: {
    done: {
      kind: 'success',
      title: 'Seasonal email sent',
      description: 'Only customers with email and no opt-out were included.',
    },
    failed: "Couldn't send",
    fallback: CONNECT_SMTP,
  },
} as const satisfies Record<string, { done: ToastInput; failed: string; fallback: string }>;

export type CampaignAction = keyof typeof CAMPAIGN_ACTIONS;

export const campaignFailure = (action: CampaignAction, error: unknown): ToastInput => ({
  kind: 'error',
  title: CAMPAIGN_ACTIONS[action].failed,
  description: apiMessageOr(error, CAMPAIGN_ACTIONS[action].fallback),
});
