'use client';

import { useEffect, useRef } from 'react';
import { Button } from '@/components/ui/button';
import { shownPages } from '@/lib/content/pack-pages';
import type { StarterPack } from '@/lib/content/types';

export interface PackResultProps {
  pack: StarterPack;
  /** The pages chosen in the builder; none chosen shows every page. */
  chosenPages: readonly string[];
  reviewsBlock?: string;
  busy: boolean;
  onEdit: () => void;
  onStartOver: () => void;
}

const firstLines = (body: string) => body.split('\n').slice(0, 3).join('\n');

/** The written pages. */
export function PackResult({ pack, chosenPages, busy, onEdit, onStartOver }: PackResultProps) {
  const headingRef = useRef<HTMLHeadingElement>(null);
  useEffect(() => headingRef.current?.focus(), []);
  const pages = shownPages(pack, chosenPages);
  return (
    <div className="flex flex-col gap-4" data-builder-view="result">
      <div className="flex flex-col gap-1">
        <h2 ref={headingRef} tabIndex={-1} className="text-title text-ruvo-text outline-none">
          Your pages are ready.
        </h2>
        <p className="text-body text-ruvo-text-secondary">
          Copy HTML into your site, download the pack, or push a draft to WordPress. Other platforms get paste steps —
          Ruvo does not fake a login there.
        </p>
      </div>
      <div className="flex flex-wrap gap-2">
        <Button kind="ghost" onClick={onEdit}>
          Edit
        </Button>
        <Button kind="ghost" disabled={busy} onClick={onStartOver}>
          Start over
        </Button>
      </div>
      <ul className="flex flex-col gap-3">
        {pages.map((page, at) => (
          <li key={`${page.kind}-${at}`} className="ruvo-glass flex flex-col gap-2 p-4" data-pack-page={page.kind}>
            <h3 className="text-body font-semibold text-ruvo-text">{page.title}</h3>
            <p className="whitespace-pre-line text-label text-ruvo-text-secondary">{firstLines(page.body)}</p>
          </li>
        ))}
      </ul>
    </div>
  );
}
