import Link from 'next/link';
import { RuvoLogo } from '@/components/ui/ruvo-logo';
import { longDate } from '@/lib/long-date';
import { routePath } from '@/lib/routes';

const link = 'inline-flex min-h-11 items-center text-body text-ruvo-brass underline-offset-4 hover:underline';

/** The page of an unknown route, dated the day the dashboard was exported. */
export function NotFoundScreen({ exportedOn }: { exportedOn: Date }) {
  return (
    <main className="mx-auto grid min-h-dvh max-w-5xl gap-8 px-6 py-10 md:grid-cols-2 md:items-center">
      <section className="flex flex-col gap-4">
        <header className="flex items-center justify-between border-b border-ruvo-rule pb-3">
          <RuvoLogo showWord />
          <p className="text-caption text-ruvo-text-secondary">{longDate(exportedOn)}</p>
        </header>
        <p className="ruvo-eyebrow">Vol. I · No. 404</p>
        <p className="ruvo-serif text-[6rem] leading-none text-ruvo-text">404</p>
        <p className="ruvo-serif-italic text-body text-ruvo-text-secondary">
          This page is on a job somewhere. Ruvo hasn&apos;t booked it back yet — let&apos;s get you to one we know
          about.
        </p>
        <footer className="flex justify-between border-t border-ruvo-rule pt-3 text-caption text-ruvo-text-muted">
          <span>Quietly on duty — still.</span>
          <span>Not on the books</span>
        </footer>
      </section>
      <section className="ruvo-glass flex flex-col gap-3 p-6">
        <p className="ruvo-eyebrow">Lost page</p>
        <h1 className="ruvo-serif text-heading text-ruvo-text">We couldn&apos;t find that page.</h1>
        <p className="text-body text-ruvo-text-secondary">
          The link may have moved or this page was retired. Try one of the shortcuts below.
        </p>
        <div className="flex flex-wrap gap-4">
          <Link href={`${routePath('home')}/`} className={link}>
            Back to dashboard
          </Link>
          <Link href={`${routePath('conversations')}/`} className={link}>
            Open conversations
          </Link>
        </div>
        <p className="text-caption text-ruvo-text-secondary">
          Still stuck?{' '}
          <Link href={`${routePath('settings')}/`} className="text-ruvo-brass underline-offset-4 hover:underline">
            Visit settings
          </Link>{' '}
          or sign back in.
        </p>
      </section>
    </main>
  );
}
