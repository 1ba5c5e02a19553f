'use client';

import { Check, Copy } from 'lucide-react';
import { Button } from '@/components/ui/button';
import { Disclosure } from '@/components/ui/disclosure';
import { useToast } from '@/components/ui/toast';
import { useCopyFlag } from '../use-copy-flag';

/** "Advanced": the widget's share link with a copy button. */
export function ShareLinkDisclosure({ link }: { link: string }) {
  const toast = useToast();
  const { copied, mark } = useCopyFlag<'link'>();

  async function copy() {
    try {
      await navigator.clipboard.writeText(link);
      toast({ kind: 'success', title: 'Share link copied' });
      mark('link');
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
          {copied === 'link' ? (
            <Check aria-hidden="true" className="size-4" />
          ) : (
            <Copy aria-hidden="true" className="size-4" />
          )}
          {copied === 'link' ? 'Copied' : 'Copy link'}
        </Button>
      </div>
    </Disclosure>
  );
}
