// What the referral screen shows of the owner's link and how the referrals are doing.
import { DASHBOARD_API as D } from '../api/paths';

export const REFERRALS_PATH = `${D}/referrals`;
export const COPIED_MS = 1_800;

export const SHARE_TEXT = {
  title: 'Try Ruvo — they pick up every call',
  text: 'Ruvo answers every call, books appointments, and follows up automatically. Try it.',
} as const;

export interface ReferralStats {
  clicks?: number;
  signed_up?: number;
  credited?: number;
  reversed?: number;
}

export interface ReferralOverview {
  link?: { url?: string } | null;
  stats?: ReferralStats | null;
}

/** The owner's referral link; null while the workspace has none yet. */
export function referralLink(overview: ReferralOverview | undefined): string | null {
  const url = overview?.link?.url;
  return typeof url === 'string' && url !== '' ? url : null;
}

const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/** The four figures, with the counts grouped the locale's way. */
export function referralFigures(overview: ReferralOverview | undefined, locale?: string) {
  const stats = overview?.stats ?? {};
  const shown = (value: unknown) => count(value).toLocaleString(locale);
  return [
    {
      label: 'Free months earned',
      value: shown(stats.credited),
      line: `${shown(stats.credited)} credited after first payment`,
    },
    { label: 'Pending', value: shown(stats.signed_up), line: 'Signed up · grants when first payment succeeds' },
    { label: 'Clicks', value: shown(stats.clicks), line: 'From your unique link' },
    { label: 'Reversed', value: shown(stats.reversed), line: 'Cancellations within the 30-day window' },
  ];
}
