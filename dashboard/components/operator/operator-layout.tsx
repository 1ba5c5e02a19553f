import Link from 'next/link';
import type { ReactNode } from 'react';
import { RuvoLogo } from '@/components/ui/ruvo-logo';
import { routePath } from '@/lib/routes';

/** The operator pages' own frame: a sticky header, the page, and the internal-use footer. No dashboard shell. */
export function OperatorLayout({ children }: { children: ReactNode }) {
  return (
    <div className="flex min-h-dvh flex-col">
      <header className="sticky top-0 z-20 border-b border-ruvo-border bg-ruvo-bg/90 backdrop-blur">
        <div className="mx-auto flex max-w-6xl items-center justify-between gap-4 px-4 py-3">
          <Link href={routePath('operator')} className="flex items-center gap-3" aria-label="Operator console">
            <RuvoLogo size={28} />
            <span className="flex flex-col leading-tight">
              <span className="ruvo-eyebrow">Internal</span>
              <span className="text-body font-semibold text-ruvo-text">Operator Console</span>
            </span>
          </Link>
          <span className="hidden text-label text-ruvo-text-muted md:inline">Ruvo Internal AI OS</span>
        </div>
      </header>
      <main className="mx-auto w-full max-w-6xl flex-1 px-4 py-6">{children}</main>
      <footer className="border-t border-ruvo-border px-4 py-4 text-center text-label text-ruvo-text-muted">
        Ruvo · internal use only · not for client distribution
      </footer>
    </div>
  );
}
