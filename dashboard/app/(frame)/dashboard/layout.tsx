import type { ReactNode } from 'react';
import 'driver.js/dist/driver.css';
import { ChatPanel } from '@/components/chat-panel/chat-panel';
import { DashboardShell } from '@/components/dashboard-shell/dashboard-shell';
import type { ShellSlots } from '@/components/dashboard-shell/slots';
import { GuidedTour } from '@/components/guided-tour/guided-tour';
import { ModeStatusPill } from '@/components/mode-pill/mode-status-pill';
import { NotificationBell } from '@/components/owner-alerts/notification-bell';
import { OwnerAlertStream } from '@/components/owner-alerts/owner-alert-stream';
import { SearchPalette } from '@/components/search-palette/search-palette';

const SLOTS: ShellSlots = {
  alertStream: <OwnerAlertStream />,
  tour: <GuidedTour />,
  search: <SearchPalette />,
  modePill: <ModeStatusPill />,
  bell: <NotificationBell />,
  chat: <ChatPanel />,
};

// Every dashboard page carries the guided tour's style sheet.
export default function DashboardLayout({ children }: { children: ReactNode }) {
  return <DashboardShell slots={SLOTS}>{children}</DashboardShell>;
}
