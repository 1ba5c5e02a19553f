'use client';

import { CircleCheck, Info, TriangleAlert, X } from 'lucide-react';
import { AnimatePresence, m, useIsPresent } from 'motion/react';
import { createContext, useContext, useState, useSyncExternalStore, type ReactNode } from 'react';
import { cn } from '@/lib/cn';
import { browserToastEnv, createToastList, type Toast, type ToastInput, type ToastList } from '@/lib/toasts';
import { useReducedMotion } from './use-reduced-motion';

type Push = (toast: ToastInput) => string;

const ToastContext = createContext<Push | null>(null);

/** The `push` function of the surrounding ToastProvider. */
export function useToast(): Push {
  const push = useContext(ToastContext);
  if (!push) throw new Error('useToast must be used inside ToastProvider');
  return push;
}

const NO_TOASTS: readonly Toast[] = [];

/** Holds the toast list and renders the toast region after the page content. */
export function ToastProvider({ children }: { children?: ReactNode }) {
  const [list] = useState<ToastList>(() => createToastList(browserToastEnv()));
  const toasts = useSyncExternalStore(list.subscribe, list.current, () => NO_TOASTS);
  return (
    <ToastContext.Provider value={list.push}>
      {children}
      <div
        aria-live="polite"
        data-toast-region=""
        className="pointer-events-none fixed inset-x-0 bottom-20 z-[calc(var(--z-modal)+1)] flex flex-col items-center gap-2 px-4 md:bottom-6 md:left-auto md:right-6 md:items-end md:px-0"
      >
        <AnimatePresence initial={false}>
          {toasts.map((toast) => (
            <ToastCard key={toast.id} toast={toast} list={list} />
          ))}
        </AnimatePresence>
      </div>
    </ToastContext.Provider>
  );
}

const KIND_ICON = {
  success: { Icon: CircleCheck, colour: 'text-ruvo-ok' },
  info: { Icon: Info, colour: 'text-ruvo-info' },
  warn: { Icon: TriangleAlert, colour: 'text-ruvo-warn' },
  error: { Icon: TriangleAlert, colour: 'text-ruvo-crit' },
} as const;

function ToastCard({ toast, list }: { toast: Toast; list: ToastList }) {
  const reduced = useReducedMotion();
  const present = useIsPresent();
  const { Icon, colour } = KIND_ICON[toast.kind];
  return (
    <m.div
      layout={!reduced}
      role="status"
      data-toast-kind={toast.kind}
      data-state={present ? 'open' : 'closed'}
      initial={reduced ? false : { opacity: 0, y: 20, scale: 0.95 }}
      animate={{ opacity: 1, y: 0, scale: 1 }}
      exit={
        reduced ? { opacity: 0, transition: { duration: 0 } } : { opacity: 0, y: 10, transition: { duration: 0.15 } }
      }
      transition={{ type: 'spring', stiffness: 420, damping: 30 }}
      className="ruvo-pill-toast pointer-events-auto flex w-full max-w-sm items-start gap-3 p-3.5"
    >
      <Icon aria-hidden="true" className={cn('mt-0.5 size-5 shrink-0', colour)} />
      <div className="flex min-w-0 flex-1 flex-col gap-0.5">
        <p className="font-semibold text-ruvo-text">{toast.title}</p>
        {toast.description ? <p className="text-body text-ruvo-text-secondary">{toast.description}</p> : null}
        {toast.action ? (
          <button
            type="button"
            onClick={() => list.act(toast.id)}
            className="mt-1 self-start text-body font-medium text-ruvo-brass hover:text-ruvo-text"
          >
            {toast.action.label}
          </button>
        ) : null}
      </div>
      <button
        type="button"
        aria-label="Dismiss"
        onClick={() => list.dismiss(toast.id)}
        className="inline-flex size-8 shrink-0 items-center justify-center rounded-(--radius-sm) text-ruvo-text-muted hover:text-ruvo-text"
      >
        <X aria-hidden="true" className="size-4" />
      </button>
    </m.div>
  );
}
