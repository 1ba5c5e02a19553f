import { cn } from '@/lib/cn';

/** A 1 rem high loading placeholder bar. */
export function Skeleton({ className }: { className?: string }) {
  return <div aria-hidden="true" className={cn('ruvo-skeleton h-4 w-full', className)} />;
}
