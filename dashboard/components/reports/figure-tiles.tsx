import type { ReactNode } from 'react';
import { CountUp } from '@/components/ui/count-up';

export interface FigureTile {
  label: string;
  value: number;
  format?: (value: number) => string;
  caption?: ReactNode;
}

/** A row of figures that count up when shown. */
export function FigureTiles({ tiles }: { tiles: FigureTile[] }) {
  return (
    <dl className="grid grid-cols-2 gap-3 md:grid-cols-4">
      {tiles.map((tile) => (
        <div key={tile.label} className="ruvo-glass flex flex-col gap-1 p-4" data-figure={tile.label}>
          <dt className="ruvo-eyebrow">{tile.label}</dt>
          <dd className="ruvo-tabular text-heading font-semibold text-ruvo-text">
            <CountUp value={tile.value} format={tile.format} />
          </dd>
          {tile.caption ? <dd className="text-label text-ruvo-text-muted">{tile.caption}</dd> : null}
        </div>
      ))}
    </dl>
  );
}
