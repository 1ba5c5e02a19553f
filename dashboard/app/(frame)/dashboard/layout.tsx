import type { ReactNode } from 'react';
import 'driver.js/dist/driver.css';
import { DashboardShell } from '@/components/dashboard-shell/dashboard-shell';

// Every dashboard page carries the guided tour's style sheet.
export default function DashboardLayout({ children }: { children: ReactNode }) {
  return <DashboardShell>{children}</DashboardShell>;
}
