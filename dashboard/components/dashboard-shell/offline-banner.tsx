'use client';

import { WifiOff } from 'lucide-react';
import { useOnline } from './use-online';

/** A status line while the browser is offline; requests go on, and reads keep their cached data. */
export function OfflineBanner() {
  if (useOnline()) return null;
  return (
    <div
      role="status"
      data-offline-banner=""
      className="flex items-center justify-center gap-2 border-b border-ruvo-rule-strong bg-ruvo-brass-soft px-4 py-2 text-body text-ruvo-text"
    >
      <WifiOff aria-hidden="true" className="size-4 text-ruvo-warn" />
      You're offline — data may be from earlier.
    </div>
  );
}
