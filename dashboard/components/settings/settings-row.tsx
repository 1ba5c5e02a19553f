import { ChevronRight, type LucideIcon } from 'lucide-react';
import Link from 'next/link';
import type { ReactNode } from 'react';

const ROW = 'ruvo-ledger-row flex min-h-14 items-center gap-3 px-1 py-3 hover:bg-white/[0.02]';

/** One navigating line of the hub: icon, title, muted subtitle and a trailing chevron (or the given trailer). */
export function SettingsRow({
  href,
  external,
  icon: Icon,
  title,
  subtitle,
  trailing,
}: {
  href: string;
  external?: boolean;
  icon?: LucideIcon;
  title: ReactNode;
  subtitle?: ReactNode;
  trailing?: ReactNode;
}) {
  const body = (
    <>
      {Icon ? <Icon aria-hidden="true" className="size-5 shrink-0 text-ruvo-text-secondary" /> : null}
      <span className="flex min-w-0 flex-1 flex-col">
        <span className="text-body text-ruvo-text">{title}</span>
        {subtitle ? <span className="text-label text-ruvo-text-secondary">{subtitle}</span> : null}
      </span>
      {trailing ?? <ChevronRight aria-hidden="true" className="size-4 shrink-0 text-ruvo-text-muted" />}
    </>
  );
  return external ? (
    <a href={href} target="_blank" rel="noopener noreferrer" className={ROW}>
      {body}
    </a>
  ) : (
    <Link href={href} className={ROW}>
      {body}
    </Link>
  );
}
