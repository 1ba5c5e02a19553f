'use client';

import { usePathname } from 'next/navigation';
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { useHydrated, useIsAuthenticated, useUser } from '@/components/auth/use-auth-store';
import { ErrorBoundary } from '@/components/providers';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { api } from '@/lib/api';
import { authStore, ensureDesktopSession } from '@/lib/auth';
import { routePath } from '@/lib/routes';
import { accountLabel, businessNameOrDefault, pickBusinessName } from '@/lib/workspace/business-name';
import { normalisePath } from '@/lib/dashboard-shell/nav';
import { checkSession, refreshIfDue } from '@/lib/auth/dashboard-session';
import { isShell, shellInvoke } from '@/lib/desktop/shell-bridge';
import { OfflineBanner } from './offline-banner';
import { PageFrame } from './page-frame';
import { ShellHeader } from './shell-header';
import { Sidebar } from './sidebar';
import type { ShellSlots } from './slots';
import { TabBar } from './tab-bar';

const replaceLocation = (url: string) => window.location.replace(url);

/** Each screen's error boundary, cleared by a route change. */
function ScreenBoundary({ route, children }: { route: string; children: ReactNode }) {
  return <ErrorBoundary route={route}>{children}</ErrorBoundary>;
}

/** The session check of every route change: in the desktop shell the shell-held session is restored first. */
function useSessionCheck(hydrated: boolean, path: string) {
  useEffect(() => {
    if (!hydrated) return;
    let overtaken = false;
    void checkSession(
      path,
      {
        state: () => authStore.getState(),
        invoke: () => (isShell() ? shellInvoke() : null),
        ensureDesktopSession,
        replaceLocation,
        now: () => Date.now(),
      },
      () => overtaken,
    );
    return () => {
      overtaken = true;
    };
  }, [hydrated, path]);
}

/**
 * Renews a session that runs out within five days, once per mount. In the desktop shell the session check's
 * restore already renews the token on every route change, so this would be a second refresh: it runs in a
 * browser only.
 */
function useExpiryRefresh(hydrated: boolean, authenticated: boolean) {
  const asked = useRef(false);
  useEffect(() => {
    if (!hydrated || !authenticated || asked.current || isShell()) return;
    asked.current = true;
    void refreshIfDue({
      state: () => authStore.getState(),
      refreshSession: (opts) => api.refreshSession(opts),
      now: () => Date.now(),
    });
  }, [hydrated, authenticated]);
}

function LoadingWorkspace() {
  return (
    <div role="status" className="flex min-h-dvh flex-col items-center justify-center gap-3 text-ruvo-text-secondary">
      <span
        aria-hidden="true"
        className="size-8 animate-spin rounded-full border-2 border-ruvo-rule-strong border-t-ruvo-brass"
      />
      <p className="text-body">Loading your workspace…</p>
    </div>
  );
}

function FramedShell({ path, slots, children }: { path: string; slots: ShellSlots; children?: ReactNode }) {
  const user = useUser();
  const { data } = useDashboardSettings();
  const settings = data?.settings ?? {};
  const sources = [settings.business_name, data?.client?.name, user?.business_name].map((value) =>
    typeof value === 'string' ? value : undefined,
  ) as [string | undefined, string | undefined, string | undefined];
  // Without a usable name yet, a missing (loading or failed) record shows a placeholder bar instead of "Ruvo".
  const pending = pickBusinessName(...sources) === undefined && data === undefined;
  const businessName = pending ? undefined : businessNameOrDefault(...sources);
  const label = accountLabel(
    user?.display_name,
    user?.email,
    typeof settings.notification_email === 'string' ? settings.notification_email : undefined,
  );
  const role = typeof user?.role === 'string' ? user.role : undefined;
  return (
    <div className="flex min-h-dvh" data-dashboard-shell="">
      {slots.alertStream}
      {slots.tour}
      <Sidebar path={path} role={role} businessName={businessName} accountLabel={label} />
      <div className="flex min-w-0 flex-1 flex-col pb-16 md:pb-0">
        <OfflineBanner />
        <ShellHeader
          businessName={businessName}
          user={user}
          search={slots.search}
          modePill={slots.modePill}
          bell={slots.bell}
        />
        <main className="flex-1">
          <PageFrame path={path} boundary={slots.boundary ?? ScreenBoundary}>
            {children}
          </PageFrame>
        </main>
        <TabBar path={path} role={role} />
        {slots.chat}
      </div>
    </div>
  );
}

/** The frame of every /dashboard route: held back until the signed-in state is known and valid. */
export function DashboardShell({ slots = {}, children }: { slots?: ShellSlots; children?: ReactNode }) {
  const path = normalisePath(usePathname() ?? routePath('home'));
  const [mounted, setMounted] = useState(false);
  useEffect(() => setMounted(true), []);
  const hydrated = useHydrated() && mounted;
  const authenticated = useIsAuthenticated();
  useSessionCheck(hydrated, path);
  useExpiryRefresh(hydrated, authenticated);
  if (!hydrated || !authenticated) return <LoadingWorkspace />;
  return (
    <FramedShell path={path} slots={slots}>
      {children}
    </FramedShell>
  );
}
