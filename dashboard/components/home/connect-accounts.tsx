'use client';
// "Connect your accounts": each integration not yet connected, all leading to the integrations screen.
import Link from 'next/link';
import { cn } from '@/lib/cn';
import { routePath } from '@/lib/routes';
import {
  INTEGRATION_TILES,
  integrationState,
  isIntegrationConnectable,
  isIntegrationConnected,
  type IntegrationSources,
} from '@/lib/settings/integrations';

export function ConnectAccounts({ sources }: { sources: IntegrationSources }) {
  const rows = INTEGRATION_TILES.filter((tile) => !isIntegrationConnected(sources, tile.id));
  if (rows.length === 0) return null;
  const href = routePath('settings-integrations');
  return (
    <section aria-label="Connect your accounts" className="ruvo-glass flex flex-col gap-3 p-5">
      <div className="flex items-center justify-between gap-3">
        <h2 className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">
          Connect your accounts
        </h2>
        <Link href={href} className="text-body font-medium text-ruvo-brass hover:text-ruvo-text">
          Open integrations
        </Link>
      </div>
      <ul className="flex flex-col gap-2">
        {rows.map((tile) => {
          const soon = integrationState(sources, tile.id) === 'setup_needed';
          const tone = isIntegrationConnectable(sources, tile.id) ? 'warn' : 'info';
          return (
            <li key={tile.id} data-integration={tile.id} data-tone={tone}>
              <Link
                href={href}
                className={cn(
                  'flex min-h-11 items-center justify-between gap-3 rounded-(--radius-md) border-l-4 px-3 py-2 hover:bg-ruvo-surface-2',
                  tone === 'warn' ? 'border-ruvo-warn/50' : 'border-ruvo-info/50',
                )}
              >
                <span className="flex flex-col">
                  <span className="text-body text-ruvo-text">Connect {tile.name}</span>
                  <span className="text-label text-ruvo-text-muted">{soon ? 'Coming soon' : tile.setupNote}</span>
                </span>
                <span className={cn('text-label font-medium', soon ? 'text-ruvo-text-muted' : 'text-ruvo-brass')}>
                  {soon ? 'Coming soon' : `Connect ${tile.name}`}
                </span>
              </Link>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
