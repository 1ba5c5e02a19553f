import Link from 'next/link';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import type { EmptyCase } from '@/lib/conversations/list';
import { routePath, type RouteId } from '@/lib/routes';

const EMPTY: Readonly<Record<EmptyCase, { title: string; description: string; links: [string, RouteId][] }>> = {
  search: { title: 'No conversations match', description: 'Try a shorter search term.', links: [] },
  sms: {
    title: 'No messages yet',
    description:
      'No SMS threads yet. Turn on missed-call text-back in Settings → Texting, or wait for an inbound text.',
    links: [
      ['Open Texting settings', 'settings-texting'],
      ['Add website chat', 'settings-widget'],
    ],
  },
  none: {
    title: 'No messages yet',
    description:
      'Calls, texts, and website chats land here. Set up your phone or add website chat so the first customer can reach you.',
    links: [
      ['Set up your phone', 'settings-channels'],
      ['Add website chat', 'settings-widget'],
    ],
  },
};

/** What an empty list says, and where it sends the owner to fill it. */
export function ConversationsEmpty({ kind }: { kind: EmptyCase }) {
  const { title, description, links } = EMPTY[kind];
  return (
    <EmptyStateCard
      title={title}
      description={description}
      cta={
        links.length ? (
          <span className="flex flex-wrap justify-center gap-2">
            {links.map(([label, route], index) => (
              <Link
                key={route}
                href={routePath(route)}
                className={`inline-flex min-h-11 items-center px-4 text-body ${index === 0 ? 'ruvo-button-primary' : 'ruvo-button-ghost'}`}
              >
                {label}
              </Link>
            ))}
          </span>
        ) : undefined
      }
    />
  );
}
