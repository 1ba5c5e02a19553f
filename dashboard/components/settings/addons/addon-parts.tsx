import type { ReactNode } from 'react';
import { Skeleton } from '@/components/ui/skeleton';

/** What stands in for a form or list while its first read runs. */
export function AddonSkeleton() {
  return (
    <div role="status" aria-label="Loading" className="flex flex-col gap-3" data-addon-skeleton="">
      <Skeleton className="h-24" />
      <Skeleton className="h-24" />
    </div>
  );
}

/** One line of a checklist: what it is and why on the left, its control on the right. */
export function ChecklistRow({ title, hint, children }: { title: string; hint: ReactNode; children?: ReactNode }) {
  return (
    <div className="ruvo-ledger-row flex flex-col gap-3 py-3 md:flex-row md:items-center md:justify-between">
      <div className="flex max-w-md flex-col gap-1">
        <span className="text-body font-semibold text-ruvo-text">{title}</span>
        <span className="text-label text-ruvo-text-secondary">{hint}</span>
      </div>
      <div className="flex shrink-0 items-center gap-2">{children}</div>
    </div>
  );
}
