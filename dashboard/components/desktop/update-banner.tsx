'use client';

import { useEffect, useRef, useState } from 'react';
import { Button } from '@/components/ui/button';
import { DOWNLOAD_PAGE } from '@/lib/deployment/maker-site';
import { checkAndInstallUpdates, checkForUpdates, relaunchApp, shellInvoke } from '@/lib/desktop/shell-bridge';
import {
  bannerText,
  IDLE,
  restartApp,
  runUpdateCheck,
  UPDATE_CHECK_INTERVAL_MS,
  type UpdateState,
} from '@/lib/desktop/update-banner';

/** Checks for an update in the desktop shell, installs it in the background and offers the restart. */
export function UpdateBanner() {
  const [state, setState] = useState<UpdateState>(IDLE);
  const [dismissed, setDismissed] = useState(false);
  const [restarting, setRestarting] = useState(false);
  const [restartError, setRestartError] = useState<string | null>(null);
  const current = useRef<UpdateState>(IDLE);

  useEffect(() => {
    if (!shellInvoke()) return;
    let alive = true;
    const check = () =>
      void runUpdateCheck({
        checkForUpdates,
        checkAndInstallUpdates,
        setState: (next) => {
          current.current = next;
          setState(next);
        },
        alive: () => alive,
        console,
      });
    const timer = window.setInterval(() => {
      if (current.current.kind === 'idle') check();
    }, UPDATE_CHECK_INTERVAL_MS);
    check();
    return () => {
      alive = false;
      window.clearInterval(timer);
    };
  }, []);

  const text = bannerText(state, restartError);
  if (!text || dismissed) return null;

  const restart = async () => {
    if (restarting) return;
    setRestarting(true);
    setRestartError(null);
    const error = await restartApp(shellInvoke() ? relaunchApp : null, console);
    if (error !== null) {
      setRestartError(error);
      setRestarting(false);
    }
  };

  return (
    <div
      role="status"
      aria-live="polite"
      data-update-banner={state.kind}
      className="ruvo-glass fixed right-4 bottom-4 z-(--z-modal) flex max-w-sm flex-col gap-2 p-4 shadow-lg"
    >
      <p className="font-semibold text-ruvo-text">{text.title}</p>
      <p className="text-caption text-ruvo-text-secondary">{text.line}</p>
      <div className="flex flex-wrap gap-2">
        {state.kind === 'restart' ? (
          <Button onClick={restart} disabled={restarting}>
            {restarting ? 'Restarting…' : 'Restart now'}
          </Button>
        ) : null}
        {state.kind === 'install_failed' ? (
          <a
            href={DOWNLOAD_PAGE}
            target="_blank"
            rel="noopener noreferrer"
            className="ruvo-button-primary inline-flex min-h-11 items-center px-4 text-body"
          >
            Download manually
          </a>
        ) : null}
        <Button kind="ghost" disabled={restarting} onClick={() => setDismissed(true)}>
          {state.kind === 'restart' ? 'Later' : 'Dismiss'}
        </Button>
      </div>
    </div>
  );
}
