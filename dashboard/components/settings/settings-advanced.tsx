import type { ReactNode } from 'react';

/** A collapsed "Advanced" disclosure for the settings an IT or web person looks after. */
export function SettingsAdvanced({ children }: { children?: ReactNode }) {
  return (
    <details className="ruvo-ledger group p-4">
      <summary className="min-h-11 cursor-pointer list-none py-2 text-body font-medium text-ruvo-brass">
        Advanced
      </summary>
      <p className="mb-3 text-label text-ruvo-text-secondary">For your IT or web person</p>
      <div className="flex flex-col gap-4">{children}</div>
    </details>
  );
}
