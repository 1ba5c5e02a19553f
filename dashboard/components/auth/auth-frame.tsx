'use client';

import { useEffect, useState, type ReactNode } from 'react';
import { RuvoLogo } from '@/components/ui/ruvo-logo';
import { longDate } from '@/lib/long-date';

/** The wide-screen side panel of the sign-in page. */
function SidePanel() {
  const [today, setToday] = useState('');
  useEffect(() => setToday(longDate(new Date())), []);
  return (
    <aside className="ruvo-glass-warm hidden flex-col justify-between gap-8 p-10 md:flex" data-side-panel="">
      <header className="flex items-center justify-between">
        <RuvoLogo showWord />
        <p className="text-caption text-ruvo-text-secondary">{today}</p>
      </header>
      <div className="flex flex-col gap-4">
        <p className="ruvo-serif text-large leading-tight text-ruvo-text">
          <span className="block">The AI that</span>
          <span className="block">answers the phone</span>
          <span className="ruvo-serif-italic block text-ruvo-brass">when you can&apos;t.</span>
        </p>
        <p className="text-body text-ruvo-text-secondary">
          Catches every missed call, books the next job, and never sleeps — built for local businesses that earn one
          trade at a time.
        </p>
      </div>
      <footer className="flex justify-between border-t border-ruvo-rule pt-3 text-caption text-ruvo-text-muted">
        <span>Quietly on duty — always</span>
        <span>Vol. I · No. 1</span>
      </footer>
    </aside>
  );
}

export interface AuthCardProps {
  eyebrow: string;
  title: ReactNode;
  line?: ReactNode;
  children?: ReactNode;
}

/** The card of an entry page: eyebrow, title, line and the form. */
export function AuthCard({ eyebrow, title, line, children }: AuthCardProps) {
  return (
    <section className="ruvo-glass flex w-full max-w-md flex-col gap-5 p-6 md:p-8">
      <header className="flex flex-col gap-2">
        <p className="ruvo-eyebrow">{eyebrow}</p>
        <h1 className="ruvo-serif text-heading text-ruvo-text">{title}</h1>
        {line ? <p className="text-body text-ruvo-text-secondary">{line}</p> : null}
      </header>
      {children}
    </section>
  );
}

/** An entry page: the content centred, with the side panel beside it on wide screens when asked for. */
export function AuthFrame({ sidePanel = false, children }: { sidePanel?: boolean; children: ReactNode }) {
  return (
    <main className={sidePanel ? 'grid min-h-dvh md:grid-cols-2' : 'grid min-h-dvh'}>
      {sidePanel ? <SidePanel /> : null}
      <div className="flex items-center justify-center p-6">{children}</div>
    </main>
  );
}
