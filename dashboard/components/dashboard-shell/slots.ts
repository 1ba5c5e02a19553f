import type { ComponentType, ReactNode } from 'react';

/**
 * The places in the shell that other parts of the dashboard fill: the owner-alert listener, the guided tour, the
 * search palette's trigger, the answering-mode pill, the notification bell, the chat panel, and the error boundary
 * around each screen (given the current path, so that a route change clears a failure).
 */
export interface ShellSlots {
  alertStream?: ReactNode;
  tour?: ReactNode;
  search?: ReactNode;
  modePill?: ReactNode;
  bell?: ReactNode;
  chat?: ReactNode;
  boundary?: ComponentType<{ route: string; children: ReactNode }>;
}
