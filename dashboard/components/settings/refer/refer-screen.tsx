'use client';

import { useEffect, useRef, useState } from 'react';
import useSWR from 'swr';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { Skeleton } from '@/components/ui/skeleton';
import { useToast } from '@/components/ui/toast';
import { copyText } from '@/lib/clipboard';
import { fetchKey } from '@/lib/fetch-key';
import {
  COPIED_MS,
  REFERRALS_PATH,
  referralFigures,
  referralLink,
  SHARE_TEXT,
  type ReferralOverview,
} from '@/lib/referrals/referral-rules';
import { SettingsPageShell } from '../settings-page-shell';

const SHELL = {
  eyebrow: 'One free month each',
  title: 'Refer a business',
  subtitle: "You both get one free month, granted when the new customer's first payment succeeds.",
};

const STEPS = [
  [
    'Share your link',
    'Hand it to plumbers, electricians, HVAC techs, dentists — any business that hates missing calls.',
  ],
  ['They sign up', 'Ruvo tracks the referral from your link — nothing for them to enter.'],
  [
    'You both get one free month',
    'When their first payment succeeds, they get their first paid month free and you get one free month on your next invoice.',
  ],
] as const;

/** The owner's referral link to hand out, and how the referrals are doing. */
export function ReferScreen() {
  const toast = useToast();
  const overview = useSWR<ReferralOverview>(REFERRALS_PATH, fetchKey, { revalidateOnFocus: false });
  const [copied, setCopied] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => void (timer.current !== null && clearTimeout(timer.current)), []);

  // A failed read keeps the skeleton while the cache tries again.
  if (!overview.data) {
    return (
      <SettingsPageShell {...SHELL}>
        <Skeleton className="h-96 rounded-(--radius-lg)" />
      </SettingsPageShell>
    );
  }

  const link = referralLink(overview.data);

  async function copy(url: string) {
    if (!(await copyText(url))) {
      toast({ kind: 'error', title: "Couldn't copy", description: 'Long-press the link to copy manually.' });
      return;
    }
    setCopied(true);
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = setTimeout(() => setCopied(false), COPIED_MS);
    toast({ kind: 'success', title: 'Referral link copied' });
  }

  async function share(url: string) {
    if (typeof navigator.share !== 'function') return copy(url);
    try {
      await navigator.share({ ...SHARE_TEXT, url });
    } catch {
      // A dismissed or refused share sheet needs no word.
    }
  }

  return (
    <SettingsPageShell {...SHELL}>
      <div data-screen="settings-refer" className="flex flex-col gap-4">
        <SectionCard title="One free month for both of you">
          <div className="flex flex-col gap-3">
            <p className="text-body text-ruvo-text-secondary">
              Share your unique link with other business owners: once a business you referred makes its first payment
              (not when it signs up), you both get one free month.
            </p>
            {link ? (
              <div className="flex flex-wrap items-center gap-2">
                <code data-referral-link="" className="ruvo-field break-all px-3 py-2 font-mono text-body">
                  {link}
                </code>
                <Button kind="ghost" onClick={() => void copy(link)}>
                  {copied ? 'Copied' : 'Copy'}
                </Button>
                <Button onClick={() => void share(link)}>Share</Button>
              </div>
            ) : (
              <p className="text-body text-ruvo-text-muted">
                Your referral link will appear here once your workspace is fully provisioned.
              </p>
            )}
          </div>
        </SectionCard>
        <dl className="grid grid-cols-2 gap-3 md:grid-cols-4">
          {referralFigures(overview.data).map((figure) => (
            <div key={figure.label} data-figure={figure.label} className="ruvo-glass flex flex-col gap-1 p-4">
              <dt className="ruvo-eyebrow">{figure.label}</dt>
              <dd className="ruvo-tabular text-heading font-semibold text-ruvo-text">{figure.value}</dd>
              <dd data-figure-line="" className="text-label text-ruvo-text-muted">
                {figure.line}
              </dd>
            </div>
          ))}
        </dl>
        <SectionCard title="How it works">
          <ol className="flex flex-col gap-3">
            {STEPS.map(([title, text], index) => (
              <li key={title} className="flex gap-3">
                <span className="ruvo-tabular text-heading text-ruvo-brass">{index + 1}</span>
                <div className="flex flex-col gap-1">
                  <span className="text-body font-semibold text-ruvo-text">{title}</span>
                  <span className="text-body text-ruvo-text-secondary">{text}</span>
                </div>
              </li>
            ))}
          </ol>
          <p className="mt-3 text-label text-ruvo-text-muted">
            Want a co-branded one-pager to email out? Just ask in your daily digest reply.
          </p>
        </SectionCard>
      </div>
    </SettingsPageShell>
  );
}
