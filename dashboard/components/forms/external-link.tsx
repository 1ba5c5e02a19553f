'use client';

import type { ReactNode } from 'react';
import { openExternalUrl } from '@/lib/desktop/open-external-url';

/** A link to a page outside the dashboard, opened the way the desktop shell opens them. */
export function ExternalLink({ href, children }: { href: string; children?: ReactNode }) {
  return (
    <a
      href={href}
      target="_blank"
      rel="noopener noreferrer"
      className="font-medium text-ruvo-brass underline-offset-2 hover:underline"
      onClick={(event) => {
        event.preventDefault();
        void openExternalUrl(href);
      }}
    >
      {children}
    </a>
  );
}
