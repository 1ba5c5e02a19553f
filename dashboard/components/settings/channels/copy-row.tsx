'use client';

import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';

/** A small label, the value and a button that copies it (or a separate copy value) to the clipboard. */
export function CopyRow({ label, value, copyValue }: { label: string; value: string; copyValue?: string }) {
  const push = useToast();
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(copyValue ?? value);
      push({ kind: 'success', title: 'Copied' });
    } catch {
      push({ kind: 'error', title: "Couldn't copy" });
    }
  };
  return (
    <div className="flex flex-wrap items-center justify-between gap-2">
      <div className="flex min-w-0 flex-col">
        <span className="text-label uppercase tracking-wide text-ruvo-text-secondary">{label}</span>
        <span className="break-all text-body text-ruvo-text">{value}</span>
      </div>
      <Button kind="ghost" onClick={() => void copy()}>
        Copy {label}
      </Button>
    </div>
  );
}

export function Pill({ children }: { children: string }) {
  return (
    <span className="inline-flex min-h-7 items-center rounded-full border border-ruvo-border-bright px-3 text-label text-ruvo-text">
      {children}
    </span>
  );
}
