import type { ReactNode } from 'react';
import 'driver.js/dist/driver.css';

// Every dashboard page carries the guided tour's style sheet.
export default function DashboardLayout({ children }: { children: ReactNode }) {
  return children;
}
