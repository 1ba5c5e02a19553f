'use client';

import { useRouter } from 'next/navigation';
import { useEffect, useRef } from 'react';
import { useAuthStore } from '@/components/auth/use-auth-store';
import { useToast } from '@/components/ui/toast';
import { api, apiBase } from '@/lib/api';
import { authStore } from '@/lib/auth';
import { isShell, mainWindow, notifications, showMainWindow } from '@/lib/desktop/shell-bridge';
import { isOnline } from '@/lib/offline/local-backend';
import { handleAlertClick, raiseAlert } from '@/lib/owner-alerts/delivery';
import { startOwnerAlertListener } from '@/lib/owner-alerts/listener';
import { pageLocalStorage } from '@/lib/page-storage';

function sleep(ms: number, signal: AbortSignal): Promise<void> {
  return new Promise((resolve) => {
    const timer = setTimeout(resolve, ms);
    signal.addEventListener(
      'abort',
      () => {
        clearTimeout(timer);
        resolve();
      },
      { once: true },
    );
  });
}

const revealWindow = async () => {
  await mainWindow.unminimize();
  await mainWindow.show();
  await mainWindow.setFocus();
};

/** Raises each new owner alert while a session exists; renders nothing. Restarted when the session changes. */
export function OwnerAlertStream() {
  const token = useAuthStore((state) => state.token);
  const cookieSession = useAuthStore((state) => state.cookieSession);
  const userId = useAuthStore((state) => state.user?.id ?? null);
  const hasUser = useAuthStore((state) => state.user !== null);
  const toast = useToast();
  const router = useRouter();
  const toastRef = useRef(toast);
  const routerRef = useRef(router);
  toastRef.current = toast;
  routerRef.current = router;

  const active = Boolean(token) || (cookieSession && hasUser);
  useEffect(() => {
    if (!active) return;
    const shell = isShell();
    const listener = startOwnerAlertListener({
      userId: typeof userId === 'string' ? userId : null,
      storage: pageLocalStorage(),
      online: isOnline,
      apiBase,
      token: () => authStore.getState().token,
      fetch: (url, init) => globalThis.fetch(url, init),
      fetchEvents: (cursor, signal) => api.ownerAlertEvents(cursor, signal),
      sleep,
      raise: (event) =>
        void raiseAlert(event, {
          notifications: shell ? notifications : null,
          toast: (input) => toastRef.current(input),
        }),
      listenForClicks: shell
        ? () =>
            notifications.onAction((payload) =>
              handleAlertClick(payload, {
                revealWindow,
                showMainWindow,
                navigate: (path) => routerRef.current.push(path),
              }),
            )
        : undefined,
    });
    return () => listener.stop();
  }, [active, token, cookieSession, userId]);

  return null;
}
