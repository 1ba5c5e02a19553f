import type { ReactNode } from 'react';
import { OperatorLayout } from '@/components/operator/operator-layout';

export default function Layout({ children }: { children: ReactNode }) {
  return <OperatorLayout>{children}</OperatorLayout>;
}
