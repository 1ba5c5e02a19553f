'use client';

import { Check } from 'lucide-react';
import Link from 'next/link';
import { usePathname, useSearchParams } from 'next/navigation';
import { useEffect, useState } from 'react';
import { RuvoLogo } from '@/components/ui/ruvo-logo';
import { Skeleton } from '@/components/ui/skeleton';
import { api } from '@/lib/api';
import {
  REFERRAL_SLUG_KEY,
  referralSlugOf,
  referrerName,
  signupHref,
  type ReferralReply,
} from '@/lib/landing/referral';
import { pageLocalStorage } from '@/lib/page-storage';
import { routePath } from '@/lib/routes';

const POINTS = [
  'Answer every call, even after hours.',
  'Confirm appointments and reduce no-shows.',
  'Reach back out to old customers automatically.',
  'Replies that sound like you, not a robot.',
] as const;

type ReferralState = { kind: 'loading' } | { kind: 'missing' } | { kind: 'ok'; reply: ReferralReply };

const buttonLink = 'ruvo-button-primary inline-flex min-h-11 items-center justify-center px-4 text-body';

function useReferral(slug: string): ReferralState {
  const [state, setState] = useState<ReferralState>({ kind: 'loading' });
  useEffect(() => {
    if (!slug) {
      setState({ kind: 'missing' });
      return;
    }
    let current = true;
    setState({ kind: 'loading' });
    api.publicReferral<ReferralReply>(slug).then(
      (reply) => {
        if (!current) return;
        try {
          pageLocalStorage()?.setItem(REFERRAL_SLUG_KEY, slug);
        } catch {
          // A blocked storage only loses the remembered slug.
        }
        void api.referralClick(slug).catch(() => undefined);
        setState({ kind: 'ok', reply: reply ?? {} });
      },
      () => current && setState({ kind: 'missing' }),
    );
    return () => {
      current = false;
    };
  }, [slug]);
  return state;
}

/** The page a business lands on from an existing customer's referral link. */
export function ReferralLanding() {
  const pathname = usePathname() ?? '';
  const search = useSearchParams()?.toString() ?? '';
  const slug = referralSlugOf(pathname, search);
  const state = useReferral(slug);
  return (
    <div
      data-route={routePath('ref')}
      data-route-value={slug || undefined}
      className="mx-auto flex min-h-dvh max-w-md flex-col items-center justify-center gap-6 px-4 py-10 text-center"
    >
      <RuvoLogo size={48} />
      <div className="flex flex-col gap-2">
        <h1 className="ruvo-serif text-large leading-tight text-ruvo-text">Welcome to Ruvo</h1>
        <p className="text-body text-ruvo-text-secondary">
          The AI that picks up every call, replies to every text, and books the next job — even at 2 a.m.
        </p>
      </div>
      {state.kind === 'loading' ? (
        <div role="status" aria-label="Loading" className="w-full">
          <Skeleton className="h-48 rounded-(--radius-lg)" />
        </div>
      ) : state.kind === 'missing' ? (
        <section className="ruvo-glass flex w-full flex-col items-center gap-3 p-6" data-referral="missing">
          <h2 className="ruvo-serif text-heading text-ruvo-text">Hmm — that referral link doesn&apos;t look right.</h2>
          <p className="text-body text-ruvo-text-secondary">
            No worries. You can still try Ruvo — we&apos;ll get you set up in about 10 minutes.
          </p>
          <Link href={routePath('onboarding')} className={buttonLink}>
            Start setup
          </Link>
        </section>
      ) : (
        <section className="ruvo-glass flex w-full flex-col items-center gap-3 p-6" data-referral="ok">
          <p className="ruvo-eyebrow">You were referred by</p>
          <h2 className="ruvo-serif text-heading text-ruvo-text" data-referrer>
            {referrerName(state.reply)}
          </h2>
          <p className="text-body text-ruvo-text-secondary">
            Sign up through this link and you both get <strong className="text-ruvo-text">one free month</strong>,
            granted when the new customer&apos;s first payment succeeds.
          </p>
          <ul className="flex flex-col gap-1.5 self-stretch text-left text-body text-ruvo-text">
            {POINTS.map((point) => (
              <li key={point} className="flex items-start gap-2">
                <Check aria-hidden="true" className="mt-0.5 size-4 shrink-0 text-ruvo-ok" />
                {point}
              </li>
            ))}
          </ul>
          <a href={signupHref(state.reply.signup_url, routePath('onboarding'))} className={buttonLink}>
            Get started
          </a>
          <p className="text-label text-ruvo-text-muted">Takes about 10 minutes.</p>
        </section>
      )}
      <p className="text-body text-ruvo-text-secondary">
        Already a customer?{' '}
        <Link href={routePath('login')} className="font-medium text-ruvo-brass hover:text-ruvo-text">
          Sign in
        </Link>
      </p>
    </div>
  );
}
