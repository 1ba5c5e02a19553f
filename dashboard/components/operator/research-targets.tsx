'use client';

import { Button } from '@/components/ui/button';
import type { ResearchTarget } from '@/lib/operator/api';
import { removeTarget } from '@/lib/operator/console';

const FIELD = 'ruvo-field min-h-11 min-w-0 flex-1 px-3 py-2 text-body';

/** The (niche, city) rows a cycle researches. */
export function ResearchTargets({
  rows,
  onChange,
}: {
  rows: ResearchTarget[];
  onChange(rows: ResearchTarget[]): void;
}) {
  const edit = (index: number, change: Partial<ResearchTarget>) =>
    onChange(rows.map((row, at) => (at === index ? { ...row, ...change } : row)));
  return (
    <div className="flex flex-col gap-2">
      <h3 className="ruvo-eyebrow">Research targets</h3>
      {rows.map((row, index) => (
        <div key={index} data-target={index} className="flex items-center gap-2">
          <input
            className={FIELD}
            placeholder="niche"
            aria-label={`Niche ${index + 1}`}
            value={row.niche}
            onChange={(event) => edit(index, { niche: event.target.value })}
          />
          <input
            className={FIELD}
            placeholder="city"
            aria-label={`City ${index + 1}`}
            value={row.city}
            onChange={(event) => edit(index, { city: event.target.value })}
          />
          <Button kind="ghost" aria-label="Remove target" onClick={() => onChange(removeTarget(rows, index))}>
            ×
          </Button>
        </div>
      ))}
      <Button kind="ghost" className="self-start" onClick={() => onChange([...rows, { niche: '', city: '' }])}>
        + Add target
      </Button>
    </div>
  );
}
