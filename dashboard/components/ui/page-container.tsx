import type { HTMLAttributes, ReactNode } from 'react';
import { cn } from '@/lib/cn';

export interface PageContainerProps extends HTMLAttributes<HTMLDivElement> {
  wide?: boolean;
  children?: ReactNode;
}

/** The centred page column: 48rem (64rem when wide), sections 1.5rem apart. */
export function PageContainer({ wide = false, className, children, ...rest }: PageContainerProps) {
  return (
    <div
      {...rest}
      className={cn(
        'mx-auto flex w-full flex-col gap-(--space-section) px-4 py-6 md:px-6',
        wide ? 'max-w-(--page-max-wide)' : 'max-w-(--page-max)',
        className,
      )}
    >
      {children}
    </div>
  );
}
