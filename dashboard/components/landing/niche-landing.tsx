'use client';

import { m } from 'motion/react';
import Link from 'next/link';
import { useRouter, useSearchParams } from 'next/navigation';
import { useState, type FormEvent } from 'react';
import { SettingsField, SettingsInput } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { RuvoLogo } from '@/components/ui/ruvo-logo';
import { useReducedMotion } from '@/components/ui/use-reduced-motion';
import { deployment } from '@/lib/deployment';
import {
  DEMO_SENT,
  demoFailureText,
  demoRequestAddress,
  demoRequestBody,
  fieldsComplete,
  firstParagraph,
  MISSING_FIELDS,
  nicheVariant,
  sendDemoRequest,
  type DemoFields,
} from '@/lib/landing/demo-request';
import type { NicheAccent, NicheCopy } from '@/lib/landing/niche-copy';
import { routePath } from '@/lib/routes';

const GLOWS: Record<NicheAccent, string> = {
  amber: 'rgba(224, 168, 87, 0.22)',
  emerald: 'rgba(16, 185, 129, 0.2)',
  sky: 'rgba(56, 189, 248, 0.2)',
  violet: 'rgba(139, 92, 246, 0.22)',
};

const VIDEO_CAPTION =
  '16:9 How Ruvo works (desktop 1.0.37). Example shop — missed calls and website chat book onto Google Calendar or Outlook. Not a recovered-revenue case study.';

type Notice = { kind: 'error' | 'ok'; text: string } | null;

function DemoForm({ copy, query }: { copy: NicheCopy; query: URLSearchParams }) {
  const router = useRouter();
  const [fields, setFields] = useState<DemoFields>({ businessName: '', email: '', city: '' });
  const [sending, setSending] = useState(false);
  const [notice, setNotice] = useState<Notice>(null);
  const set = (key: keyof DemoFields) => (event: { target: { value: string } }) =>
    setFields((current) => ({ ...current, [key]: event.target.value }));

  async function submit(event: FormEvent) {
    event.preventDefault();
    if (sending) return;
    if (!fieldsComplete(fields)) {
      setNotice({ kind: 'error', text: MISSING_FIELDS });
      return;
    }
    setSending(true);
    setNotice(null);
    const body = demoRequestBody(copy, fields, nicheVariant(query, copy), query, Date.now());
    const outcome = await sendDemoRequest(
      (input, init) => globalThis.fetch(input, init),
      demoRequestAddress(deployment.niche_request_address),
      body,
    );
    setSending(false);
    if (outcome.ok) {
      setNotice({ kind: 'ok', text: DEMO_SENT });
      router.refresh();
    } else {
      setNotice({ kind: 'error', text: demoFailureText(outcome.reason) });
    }
  }

  return (
    <form className="flex flex-col gap-3" noValidate onSubmit={(event) => void submit(event)} data-demo-form>
      <SettingsField label="Business name">
        <SettingsInput
          name="business_name"
          required
          placeholder="Your business name"
          value={fields.businessName}
          onChange={set('businessName')}
        />
      </SettingsField>
      <SettingsField label="Email">
        <SettingsInput
          name="email"
          type="email"
          required
          placeholder="you@yourbusiness.com"
          value={fields.email}
          onChange={set('email')}
        />
      </SettingsField>
      <SettingsField label="City">
        <SettingsInput name="city" required placeholder="Denver" value={fields.city} onChange={set('city')} />
      </SettingsField>
      <Button type="submit" disabled={sending}>
        {sending ? 'Building your demo…' : 'Send my demo'}
      </Button>
      {notice ? (
        <p
          role={notice.kind === 'error' ? 'alert' : 'status'}
          data-demo-notice={notice.kind}
          className={notice.kind === 'error' ? 'text-body text-ruvo-crit' : 'text-body text-ruvo-ok'}
        >
          {notice.text}
        </p>
      ) : null}
    </form>
  );
}

/** A trade's landing page: the problem, how Ruvo answers it, the explainer video and a personalised demo by e-mail. */
export function NicheLanding({ copy }: { copy: NicheCopy }) {
  const reduced = useReducedMotion();
  const query = new URLSearchParams(useSearchParams()?.toString() ?? '');
  const variant = nicheVariant(query, copy);
  return (
    <div
      className="relative min-h-dvh overflow-hidden"
      data-niche={copy.slug}
      data-variant={variant}
      style={{ backgroundImage: `radial-gradient(60rem 30rem at 20% -10%, ${GLOWS[copy.accent]}, transparent 70%)` }}
    >
      <div className="mx-auto flex max-w-(--page-max-wide) flex-col gap-10 px-4 py-6 md:px-6">
        <header className="flex items-center justify-between gap-4">
          <span className="inline-flex items-center gap-2">
            <RuvoLogo size={36} />
            <span className="ruvo-display text-heading text-ruvo-text">Ruvo</span>
          </span>
          <Link href={routePath('login')} className="text-body font-medium text-ruvo-brass hover:text-ruvo-text">
            Sign in
          </Link>
        </header>
        <div className="grid gap-10 md:grid-cols-2">
          <div className="flex flex-col gap-6">
            <h1 className="ruvo-serif text-large leading-tight text-ruvo-text">Your AI Front Desk for {copy.niche}.</h1>
            <p className="text-body text-ruvo-text-secondary" data-first-paragraph>
              {firstParagraph(copy, variant)}
            </p>
            <ul className="flex list-disc flex-col gap-1.5 pl-5 text-body text-ruvo-text-secondary">
              {copy.problems.map((problem) => (
                <li key={problem}>{problem}</li>
              ))}
            </ul>
            <ol className="grid gap-3">
              {copy.howItWorks.map((step, index) => (
                <li key={step} className="ruvo-glass flex flex-col gap-1 p-4">
                  <span className="ruvo-eyebrow">Step {index + 1}</span>
                  <span className="text-body text-ruvo-text">{step}</span>
                </li>
              ))}
            </ol>
            <p className="ruvo-glass-warm p-4 text-body text-ruvo-text">
              <strong>The math:</strong> {copy.monthlyRecoveryCopy}
            </p>
          </div>
          <m.aside
            initial={reduced ? false : { opacity: 0, y: 8 }}
            animate={{ opacity: 1, y: 0 }}
            transition={{ delay: 0.1, duration: 0.4 }}
            className="flex flex-col gap-4"
          >
            <figure className="flex flex-col gap-2">
              <video
                src={copy.howItWorksMp4}
                controls
                playsInline
                preload="metadata"
                className="aspect-video w-full rounded-(--radius-lg) bg-black"
              />
              <figcaption className="text-label text-ruvo-text-muted">{VIDEO_CAPTION}</figcaption>
            </figure>
            <section className="ruvo-glass flex flex-col gap-3 p-5" aria-labelledby="live-demo">
              <h2 id="live-demo" className="ruvo-serif text-heading text-ruvo-text">
                See your live demo
              </h2>
              <p className="text-body text-ruvo-text-secondary">
                We’ll generate a real customer conversation using your business name and email it to you in under a
                minute.
              </p>
              <DemoForm copy={copy} query={query} />
              <p className="text-label text-ruvo-text-muted">
                By submitting this form you agree to receive a one-time personalised email. Reply STOP to unsubscribe.
              </p>
            </section>
          </m.aside>
        </div>
      </div>
    </div>
  );
}
