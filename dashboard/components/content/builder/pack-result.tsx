'use client';

import { useEffect, useRef, useState } from 'react';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { pageMarkdown } from '@/lib/content/pack-export';
import { shownPages } from '@/lib/content/pack-pages';
import type { StarterPack, StarterPage } from '@/lib/content/types';
import { saveDownload } from '@/lib/list-tools/save-download';
import { PublishPanel } from './publish-panel';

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

function PageCard({ page }: { page: StarterPage }) {
  const toast = useToast();
  async function copy() {
    try {
      await navigator.clipboard.writeText(page.body);
      toast({ kind: 'success', title: 'Copied' });
    } catch {
      toast({ kind: 'error', title: 'Couldn’t copy', description: 'Select the text and copy it yourself.' });
    }
  }
  return (
    <li className="ruvo-glass flex flex-col gap-2 p-4" data-pack-page={page.kind}>
      <div className="flex flex-wrap items-center justify-between gap-2">
        <h3 className="text-body font-semibold text-ruvo-text">{page.title}</h3>
        <div className="flex gap-2">
          <Button kind="ghost" aria-label={`Copy ${page.title}`} onClick={() => void copy()}>
            Copy
          </Button>
          <Button
            kind="ghost"
            aria-label={`Download ${page.title} as Markdown`}
            onClick={() => saveDownload(new Blob([pageMarkdown(page)], { type: 'text/markdown' }), `${page.kind}.md`)}
          >
            .md
          </Button>
        </div>
      </div>
      <p className="whitespace-pre-line text-label text-ruvo-text-secondary">{firstLines(page.body)}</p>
    </li>
  );
}

/** The written pages with their copy and download actions, and the publishing panel. */
export function PackResult({ pack, chosenPages, reviewsBlock, busy, onEdit, onStartOver }: PackResultProps) {
  const headingRef = useRef<HTMLHeadingElement>(null);
  const [publishing, setPublishing] = useState(false);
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
        <Button kind="ghost" aria-expanded={publishing} onClick={() => setPublishing((open) => !open)}>
          Publish
        </Button>
        <Button kind="ghost" disabled={busy} onClick={onStartOver}>
          Start over
        </Button>
      </div>
      {publishing ? <PublishPanel pack={pack} pages={pages} reviewsBlock={reviewsBlock} /> : null}
      <ul className="flex flex-col gap-3">
        {pages.map((page, at) => (
          <PageCard key={`${page.kind}-${at}`} page={page} />
        ))}
      </ul>
    </div>
  );
}
