'use client';

import { Copy } from 'lucide-react';
import { useToast } from '@/components/ui/toast';
import { copyText } from '@/lib/clipboard';
import { forwardingCodes } from '@/lib/voice/number-card';

/** The three carrier codes that forward the shop line to the agent number, each dialable and copyable. */
export function ForwardingCodes({ number }: { number: string }) {
  const toast = useToast();
  const copy = async (code: string) => {
    if (await copyText(code)) toast({ kind: 'success', title: 'Copied to clipboard', description: code });
    else toast({ kind: 'error', title: "Couldn't copy", description: 'Long-press the code to copy it manually.' });
  };
  return (
    <div className="flex flex-col gap-3">
      <ul className="grid gap-3 md:grid-cols-3">
        {forwardingCodes(number).map((item) => (
          <li key={item.prefix} data-code={item.prefix} className="ruvo-glass flex flex-col gap-2 p-3">
            <span className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">
              {item.label}
            </span>
            <a
              href={`tel:${encodeURIComponent(item.code)}`}
              aria-label={`Dial ${item.code}`}
              className="ruvo-tabular text-heading text-ruvo-text hover:text-ruvo-brass"
            >
              {item.code}
            </a>
            <button
              type="button"
              onClick={() => void copy(item.code)}
              className="inline-flex min-h-11 items-center gap-1.5 self-start text-body font-medium text-ruvo-brass hover:text-ruvo-text"
            >
              <Copy aria-hidden="true" className="size-4" />
              Copy
            </button>
          </li>
        ))}
      </ul>
      <p className="text-label text-ruvo-text-muted">
        Tap a code on your phone to dial it (or copy and paste into your dialer). Carriers accept the same syntax on
        iPhone and Android — Verizon, T-Mobile, AT&amp;T, all the majors.
      </p>
    </div>
  );
}
