'use client';
// One OAuth tile: initials, name, category, state pill, description, the account line and its buttons.
import type { ReactNode } from 'react';
import { Button } from '@/components/ui/button';
import { cn } from '@/lib/cn';
import { integrationTileButtons, integrationTileLine } from '@/lib/settings/integration-tile';
import {
  INTEGRATION_STATE_PILLS,
  integrationState,
  type IntegrationSources,
  type IntegrationState,
  type IntegrationTile,
} from '@/lib/settings/integrations';
import type { DashboardSettings } from '@/lib/settings/types';

const PILL_TONES: Record<IntegrationState, string> = {
  connected: 'bg-ruvo-ok/15 text-ruvo-ok',
  reconnect: 'bg-ruvo-warn/15 text-ruvo-warn',
  setup_needed: 'bg-ruvo-info/15 text-ruvo-info',
  connect: 'bg-ruvo-surface-2 text-ruvo-text-secondary',
};

/** A tile's pill. */
export function StatePill({ tone, children }: { tone: IntegrationState; children: ReactNode }) {
  return <span className={cn('rounded-full px-2.5 py-0.5 text-label font-medium', PILL_TONES[tone])}>{children}</span>;
}

/** The frame every tile of the screen shares: badge, name and category, pill, then the body. */
export function TileFrame({
  initials,
  name,
  category,
  pill,
  children,
  ...data
}: {
  initials?: string;
  name: string;
  category?: string;
  pill: ReactNode;
  children?: ReactNode;
  'data-integration'?: string;
  'data-state'?: string;
}) {
  return (
    <article aria-label={name} className="ruvo-glass flex flex-col gap-3 p-4" {...data}>
      <header className="flex items-start gap-3">
        {initials ? (
          <span
            aria-hidden="true"
            className="flex size-10 shrink-0 items-center justify-center rounded-(--radius-md) bg-ruvo-brass-soft text-label font-semibold text-ruvo-brass"
          >
            {initials}
          </span>
        ) : null}
        <div className="flex min-w-0 flex-1 flex-col">
          <h2 className="text-body font-semibold text-ruvo-text">{name}</h2>
          {category ? <span className="text-label text-ruvo-text-muted">{category}</span> : null}
        </div>
        {pill}
      </header>
      {children}
    </article>
  );
}

export interface IntegrationTileCardProps {
  tile: IntegrationTile;
  record: DashboardSettings;
  /** This tile's own call runs. */
  busy: boolean;
  onConnect: (tile: IntegrationTile, state: IntegrationState) => void;
  onDisconnect: (tile: IntegrationTile) => void;
  /** Shown inside the tile under its buttons (the Facebook Page picker). */
  children?: ReactNode;
}

export function IntegrationTileCard({
  tile,
  record,
  busy,
  onConnect,
  onDisconnect,
  children,
}: IntegrationTileCardProps) {
  const sources = record as IntegrationSources;
  const state = integrationState(sources, tile.id);
  const buttons = integrationTileButtons(tile, state, busy);
  return (
    <TileFrame
      initials={tile.initials}
      name={tile.name}
      category={tile.category}
      pill={<StatePill tone={state}>{INTEGRATION_STATE_PILLS[state]}</StatePill>}
      data-integration={tile.id}
      data-state={state}
    >
      <p className="text-body text-ruvo-text-secondary">{tile.description}</p>
      <p data-tile-line className="text-label text-ruvo-text-muted">
        {integrationTileLine(tile, state, record)}
      </p>
      <div className="flex flex-wrap gap-2">
        {buttons.connect ? (
          <Button disabled={buttons.connect.disabled} onClick={() => onConnect(tile, state)}>
            {buttons.connect.label}
          </Button>
        ) : null}
        {buttons.disconnect ? (
          <Button kind="ghost" onClick={() => onDisconnect(tile)}>
            {buttons.disconnect}
          </Button>
        ) : null}
      </div>
      {children}
    </TileFrame>
  );
}
