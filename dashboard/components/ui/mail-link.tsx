'use client';

import type { ReactNode } from 'react';
import { openExternalUrl } from '@/lib/desktop/open-external-url';
import { mailtoLink } from '@/lib/mail-link';

/** A mail link handed to the system's mail program (the web view does not open mail links itself). */
export function MailLink({
  address,
  subject,
  className,
  children,
}: {
  address: string;
  subject?: string;
  className?: string;
  children?: ReactNode;
}) {
  const href = mailtoLink(address, subject);
  return (
    <a
      href={href}
      className={className}
      onClick={(event) => {
        event.preventDefault();
        void openExternalUrl(href);
      }}
    >
      {children ?? address}
    </a>
  );
}
