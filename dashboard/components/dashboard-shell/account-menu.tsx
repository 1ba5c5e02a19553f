'use client';

import Link from 'next/link';
import { useEffect, useId, useRef, useState } from 'react';
import { canOpenSettings, signOut, type AuthUser } from '@/lib/auth';
import { routePath } from '@/lib/routes';
import { accountMenuFields } from '@/lib/dashboard-shell/account-fields';

const ENTRY = 'flex min-h-10 w-full items-center px-4 text-left text-body text-ruvo-text hover:bg-white/[0.04]';

/** The avatar button and its menu; closes on a click outside, on Escape and when a link is followed. */
export function AccountMenu({ user }: { user: AuthUser | null }) {
  const [open, setOpen] = useState(false);
  const holder = useRef<HTMLDivElement>(null);
  const menuId = useId();

  useEffect(() => {
    if (!open) return;
    const onPointer = (event: PointerEvent) => {
      if (!holder.current?.contains(event.target as Node)) setOpen(false);
    };
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') setOpen(false);
    };
    document.addEventListener('pointerdown', onPointer);
    document.addEventListener('keydown', onKey);
    return () => {
      document.removeEventListener('pointerdown', onPointer);
      document.removeEventListener('keydown', onKey);
    };
  }, [open]);

  const { name, role, joined, initials } = accountMenuFields(user);
  const close = () => setOpen(false);

  return (
    <div ref={holder} className="relative">
      <button
        type="button"
        aria-label="Account menu"
        aria-haspopup="menu"
        aria-expanded={open}
        aria-controls={open ? menuId : undefined}
        onClick={() => setOpen((value) => !value)}
        className="flex size-10 items-center justify-center rounded-full border border-ruvo-rule-strong bg-ruvo-surface text-label font-semibold text-ruvo-text"
      >
        {initials}
      </button>
      {open ? (
        <div
          id={menuId}
          role="menu"
          className="ruvo-glass absolute right-0 top-12 z-(--z-drawer) flex w-64 flex-col py-2 shadow-lg"
        >
          <div className="flex flex-col gap-0.5 px-4 pb-2">
            <p className="truncate text-body font-semibold text-ruvo-text">{name}</p>
            <p className="text-label text-ruvo-text-secondary">
              {role}
              {joined}
            </p>
          </div>
          <hr className="ruvo-hairline mb-1" />
          <Link role="menuitem" href={routePath('settings-profile')} onClick={close} className={ENTRY}>
            Your profile
          </Link>
          {canOpenSettings(user?.role) ? (
            <>
              <Link role="menuitem" href={routePath('settings')} onClick={close} className={ENTRY}>
                Settings
              </Link>
              <Link role="menuitem" href={routePath('settings-mode')} onClick={close} className={ENTRY}>
                How Ruvo answers
              </Link>
            </>
          ) : null}
          <Link role="menuitem" href={routePath('help')} onClick={close} className={ENTRY}>
            Help
          </Link>
          <button type="button" role="menuitem" onClick={() => void signOut()} className={ENTRY}>
            Sign out
          </button>
        </div>
      ) : null}
    </div>
  );
}
