import { ArrowLeft } from 'lucide-react';
import Link from 'next/link';
import { routePath } from '@/lib/routes';

/**
 * The way back to the inbox from a screen about one conversation: "Back" with an arrow in the screen's header, or
 * "← Back to conversations" under a card that explains why there is nothing to show.
 */
export function BackToConversations({ inCard = false }: { inCard?: boolean }) {
  if (inCard) {
    return (
      <Link href={routePath('conversations')} className="text-body font-medium text-ruvo-brass hover:text-ruvo-text">
        ← Back to conversations
      </Link>
    );
  }
  return (
    <Link
      href={routePath('conversations')}
      className="inline-flex min-h-11 items-center gap-1.5 text-body text-ruvo-text-secondary hover:text-ruvo-text"
    >
      <ArrowLeft aria-hidden="true" className="size-4" />
      Back
    </Link>
  );
}
