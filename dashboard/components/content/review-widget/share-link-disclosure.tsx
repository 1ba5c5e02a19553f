'use client';

import { Check, Copy } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { Button } from '@/components/ui/button';
import { Disclosure } from '@/components/ui/disclosure';
import { useToast } from '@/components/ui/toast';

/** How long the copy button reads "Copied". */
export const COPIED_MS = 1800;

/** "Advanced": the widget's share link with a copy button. */
export function ShareLinkDisclosure({ link }: { link: string }) {
  const toast = useToast();
  const [copied, setCopied] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(
    () => () => {
      if (timer.current !== null) clearTimeout(timer.current);
    },
    [],
  );

  async function copy() {
    try {
      await navigator.clipboard.writeText(link);
      toast({ kind: 'success', title: 'Share link copied' });
      setCopied(true);
      if (timer.current !== null) clearTimeout(timer.current);
      timer.current = setTimeout(() => setCopied(false), COPIED_MS);
    } catch {
      toast({ kind: 'error', title: "Couldn't copy", description: 'Select the link and copy it yourself.' });
    }
  }

  return (
    <Disclosure summary="Advanced">
      <div className="flex flex-wrap items-center gap-2">
        <code
          data-share-link=""
          className="min-w-0 flex-1 break-all rounded-(--radius-md) bg-ruvo-surface-2 px-3 py-2 text-label"
        >
          {link}
        </code>
        <Button kind="ghost" onClick={() => void copy()}>
          {copied ? <Check aria-hidden="true" className="size-4" /> : <Copy aria-hidden="true" className="size-4" />}
          {copied ? 'Copied' : 'Copy link'}
        </Button>
      </div>
    </Disclosure>
  );
}
