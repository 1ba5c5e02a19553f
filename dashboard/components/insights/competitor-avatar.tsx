'use client';

import { useState } from 'react';
import { faviconUrl, initials } from '@/lib/insights/brief';

/** The competitor site's icon, or the initials of its name when there is none to show. */
export function CompetitorAvatar({ name, website }: { name?: string; website?: string }) {
  const icon = faviconUrl(website);
  const [failed, setFailed] = useState<string | null>(null);
  const showIcon = icon !== null && failed !== icon;
  return (
    <span
      aria-hidden="true"
      data-avatar={showIcon ? 'icon' : 'initials'}
      className="flex size-10 shrink-0 items-center justify-center overflow-hidden rounded-full bg-ruvo-surface text-label font-semibold text-ruvo-text"
    >
      {showIcon ? <img src={icon} alt="" className="size-6" onError={() => setFailed(icon)} /> : initials(name)}
    </span>
  );
}
