'use client';

import Link from 'next/link';
import { useRouter } from 'next/navigation';
import { useEffect, useState } from 'react';
import { RuvoLogo } from '@/components/ui/ruvo-logo';
import { authStore, ensureDesktopSession } from '@/lib/auth';
import { isOnboardingComplete, onboardingRoute } from '@/lib/onboarding';
import { deepLinks, shellInvoke } from '@/lib/desktop/shell-bridge';
import { holdLinksForStartPage, noteLinkOpened, pendingStartLink, startDestination } from '@/lib/desktop/start-link';
import { pageSessionStorage } from '@/lib/page-storage';
import { routePath } from '@/lib/routes';
import { Spinner } from './busy';
import { useIsAuthenticated } from './use-auth-store';

const buttonLink = 'inline-flex min-h-11 items-center justify-center px-4 text-body';

/** The text faces every screen after this one shows (app/fonts.css). */
const TEXT_FACES = ['1em "Ruvo Sans"', '1em "Ruvo Serif"', 'italic 1em "Ruvo Serif"'];

/**
 * In the desktop shell: restore the session, decide where the user goes, then let the link the start carried (if
 * any) win, asked for last so that it is the latest one. The move goes through the client router, replacing the
 * start page's history entry: the document, its scripts and the shell's page objects stay, so the first screen
 * comes without loading a second document.
 */
function ShellStart() {
  const router = useRouter();
  useEffect(() => {
    const bridge = shellInvoke();
    if (!bridge) return;
    let alive = true;
    // This page shows no text, so the faces of the screen it moves on to would load only once that screen is
    // there: they load now, while the session is restored.
    for (const face of TEXT_FACES) void document.fonts?.load(face).catch(() => {});
    void (async () => {
      const signedIn = await ensureDesktopSession(bridge).catch(() => false);
      let target = routePath('login');
      if (signedIn) {
        const role = authStore.getState().user?.role;
        target = role && role !== 'owner' ? routePath('home') : onboardingRoute(await isOnboardingComplete());
      }
      const storage = pageSessionStorage();
      const current = await deepLinks.getCurrent().catch(() => null);
      const link = pendingStartLink(current, storage);
      if (!alive) return;
      if (link !== undefined) noteLinkOpened(storage, link);
      router.replace(startDestination(target, signedIn, link));
    })();
    return () => {
      alive = false;
    };
  }, [router]);
  return (
    <div role="status" aria-label="Opening Ruvo" className="flex flex-col items-center gap-4">
      <RuvoLogo size={48} />
      <Spinner />
    </div>
  );
}

function Welcome() {
  const signedIn = useIsAuthenticated();
  useEffect(() => {
    if (signedIn) window.location.replace(routePath('home'));
  }, [signedIn]);
  return (
    <section className="ruvo-glass flex max-w-md flex-col items-center gap-4 p-8 text-center">
      <RuvoLogo size={48} />
      <h1 className="ruvo-serif text-large leading-tight text-ruvo-text">Your AI front desk.</h1>
      <p className="text-body text-ruvo-text-secondary">
        Catch every missed call. Book the job. Send the review. Repeat.
      </p>
      <div className="flex flex-wrap justify-center gap-3">
        <Link href="/login" className={`ruvo-button-primary ${buttonLink}`}>
          Sign in
        </Link>
        <Link href="/onboarding" className={`ruvo-button-ghost ${buttonLink}`}>
          Start setup
        </Link>
      </div>
    </section>
  );
}

/** The start page: the welcome card in a browser, the way in for the desktop shell. */
export function StartScreen() {
  // Decided after mounting: the exported document is the same for both, and the shell's objects exist only here.
  const [mode, setMode] = useState<'browser' | 'shell' | null>(null);
  useEffect(() => {
    const shell = shellInvoke() !== null;
    setMode(shell ? 'shell' : 'browser');
    // In the shell this page opens the start's link itself, after its own routing.
    return shell ? holdLinksForStartPage() : undefined;
  }, []);
  return (
    <main className="grid min-h-dvh place-items-center p-6">
      {mode === 'shell' ? <ShellStart /> : mode === 'browser' ? <Welcome /> : <RuvoLogo size={48} />}
    </main>
  );
}
