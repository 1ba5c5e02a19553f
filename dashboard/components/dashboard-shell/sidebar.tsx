'use client';

import { ChevronDown } from 'lucide-react';
import Link from 'next/link';
import { useEffect, useRef, useState } from 'react';
import { RuvoLogo } from '@/components/ui/ruvo-logo';
import { Skeleton } from '@/components/ui/skeleton';
import { cn } from '@/lib/cn';
import {
  MAIN_NAV_GROUPS,
  onMoreRoute,
  readMoreOpen,
  roleLabel,
  storeMoreOpen,
  visibleNav,
} from '@/lib/dashboard-shell/nav';
import { pageLocalStorage } from '@/lib/page-storage';
import { routePath } from '@/lib/routes';
import { NavLink } from './nav-link';

const ENTRY =
  'flex min-h-10 items-center rounded-(--radius-md) px-3 text-body text-ruvo-text-secondary hover:text-ruvo-text';
const ACTIVE = 'bg-ruvo-brass-soft text-ruvo-text';

/** Scrolls the navigation (only it, never the page) so that the active entry is in view. */
function revealActiveEntry(nav: HTMLElement | null) {
  const active = nav?.querySelector<HTMLElement>('[aria-current="page"]');
  if (!nav || !active) return;
  const box = nav.getBoundingClientRect();
  const entry = active.getBoundingClientRect();
  if (entry.top < box.top) nav.scrollTop -= box.top - entry.top;
  else if (entry.bottom > box.bottom) nav.scrollTop += entry.bottom - box.bottom;
}

export interface SidebarProps {
  path: string;
  role: string | undefined;
  businessName: string | undefined;
  accountLabel: string;
}

/** The navigation on screens 768 px and wider: Today, Grow and Account, then the collapsible More list. */
export function Sidebar({ path, role, businessName, accountLabel }: SidebarProps) {
  const items = visibleNav(role);
  const more = items.filter((item) => item.group === 'More');
  const [storedOpen, setStoredOpen] = useState(() => readMoreOpen(pageLocalStorage()));
  const moreShown = storedOpen || onMoreRoute(path);
  const nav = useRef<HTMLElement>(null);
  useEffect(() => revealActiveEntry(nav.current), [path, moreShown]);
  const toggleMore = () => {
    // The stored preference flips; on a More route the list stays open whatever it says.
    const next = !storedOpen;
    storeMoreOpen(pageLocalStorage(), next);
    setStoredOpen(next);
  };
  return (
    <aside
      className="sticky top-0 hidden h-dvh w-60 shrink-0 flex-col gap-4 border-r border-ruvo-rule bg-ruvo-paper px-3 py-5 md:flex"
      aria-label="Dashboard"
    >
      <Link href={routePath('home')} className="flex items-center gap-2 px-3">
        <RuvoLogo size={28} />
      </Link>
      <div className="px-3" data-business-name="">
        {businessName === undefined ? (
          <Skeleton className="h-4 w-32" />
        ) : (
          <p className="truncate text-body font-semibold text-ruvo-text">{businessName}</p>
        )}
      </div>
      <nav ref={nav} className="flex min-h-0 flex-1 flex-col gap-3 overflow-y-auto" aria-label="Main">
        {MAIN_NAV_GROUPS.map((group) => {
          const entries = items.filter((item) => item.group === group);
          if (entries.length === 0) return null;
          return (
            <div key={group} className="flex flex-col gap-0.5">
              <p className="ruvo-eyebrow px-3 pb-1">{group}</p>
              {entries.map((item) => (
                <NavLink key={item.href} item={item} path={path} className={ENTRY} activeClassName={ACTIVE} />
              ))}
            </div>
          );
        })}
        {more.length > 0 ? (
          <div className="flex flex-col gap-0.5">
            <button
              type="button"
              aria-expanded={moreShown}
              onClick={toggleMore}
              className="ruvo-eyebrow flex min-h-10 items-center justify-between px-3 hover:text-ruvo-text"
            >
              More
              <ChevronDown
                aria-hidden="true"
                className={cn('size-4 transition-transform', moreShown && 'rotate-180')}
              />
            </button>
            {moreShown
              ? more.map((item) => (
                  <NavLink key={item.href} item={item} path={path} className={ENTRY} activeClassName={ACTIVE} />
                ))
              : null}
          </div>
        ) : null}
      </nav>
      <div className="ruvo-ledger flex flex-col gap-0.5 px-3 py-2" data-account-box="">
        <p className="truncate text-body text-ruvo-text">{accountLabel}</p>
        <p className="text-label text-ruvo-text-secondary">{roleLabel(role)}</p>
      </div>
    </aside>
  );
}
