import type { ReactNode } from 'react';
import { Button } from '@/components/ui/button';

export const SNAG_TITLE = 'This screen hit a snag';
export const SNAG_TEXT = 'Ruvo is still answering calls. Try this page again, or reload if it stays blank.';

export interface SnagPanelProps {
  onRetry(): void;
  onReload(): void;
  /** Above the eyebrow (the logo of the route error page). */
  lead?: ReactNode;
  /** A second eyebrow under "System notice". */
  eyebrow?: string;
  /** Below the text (the reference box). */
  children?: ReactNode;
  /** After the two buttons. */
  extra?: ReactNode;
}

/** What a screen shows in place of one that failed: the notice and the ways back. */
export function SnagPanel({ onRetry, onReload, lead, eyebrow, children, extra }: SnagPanelProps) {
  return (
    <div role="alert" className="ruvo-glass mx-auto my-10 flex max-w-xl flex-col gap-3 p-6 md:p-8">
      {lead}
      <p className="ruvo-eyebrow">System notice</p>
      {eyebrow ? <p className="text-caption text-ruvo-text-secondary">{eyebrow}</p> : null}
      <h1 className="ruvo-serif text-heading text-ruvo-text">{SNAG_TITLE}</h1>
      <p className="text-body text-ruvo-text-secondary">{SNAG_TEXT}</p>
      {children}
      <div className="flex flex-wrap gap-2 pt-2">
        <Button onClick={onRetry}>Try this page again</Button>
        <Button kind="ghost" onClick={onReload}>
          Reload the app
        </Button>
        {extra}
      </div>
    </div>
  );
}

export const reloadPage = () => window.location.reload();
