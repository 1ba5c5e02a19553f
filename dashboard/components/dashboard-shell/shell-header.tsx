import type { ReactNode } from 'react';
import { RuvoLogo } from '@/components/ui/ruvo-logo';
import { Skeleton } from '@/components/ui/skeleton';
import type { AuthUser } from '@/lib/auth';
import { AccountMenu } from './account-menu';

export interface ShellHeaderProps {
  businessName: string | undefined;
  user: AuthUser | null;
  search?: ReactNode;
  modePill?: ReactNode;
  bell?: ReactNode;
}

/** The logo (small screens) or the workspace name, then search, the mode pill (wide screens), the bell, the account. */
export function ShellHeader({ businessName, user, search, modePill, bell }: ShellHeaderProps) {
  return (
    <header className="flex min-h-16 items-center gap-3 border-b border-ruvo-rule px-4 md:px-6">
      <div className="min-w-0 flex-1">
        <span className="md:hidden">
          <RuvoLogo size={28} />
        </span>
        <div className="hidden flex-col md:flex">
          <span className="ruvo-eyebrow">Workspace</span>
          {businessName === undefined ? (
            <Skeleton className="mt-1 h-4 w-40" />
          ) : (
            <span className="truncate text-body font-semibold text-ruvo-text" data-header-business-name="">
              {businessName}
            </span>
          )}
        </div>
      </div>
      {search}
      {modePill ? <div className="hidden md:block">{modePill}</div> : null}
      {bell}
      <AccountMenu user={user} />
    </header>
  );
}
