import { cn } from '@/lib/cn';
import { messageSide, type ConversationMessage } from '@/lib/conversations/detail';
import { relativeTime } from '@/lib/format';

const SIDES = {
  customer: 'self-start bg-ruvo-surface',
  owner: 'self-end bg-ruvo-ok/15',
  agent: 'self-end bg-ruvo-brass-soft',
} as const;

/** The messages of a conversation in reply order: the customer on the left, the business on the right. */
export function ConversationThread({ messages }: { messages: readonly ConversationMessage[] }) {
  if (messages.length === 0)
    return <p className="text-body text-ruvo-text-secondary">No messages in this thread yet.</p>;
  return (
    <ol aria-label="Messages" className="flex flex-col gap-3">
      {messages.map((message) => {
        const side = messageSide(message.author);
        return (
          <li
            key={message.id}
            data-author={side}
            className={cn('flex max-w-[80%] flex-col gap-1 rounded-(--radius-lg) px-3 py-2', SIDES[side])}
          >
            <p className="whitespace-pre-wrap text-body text-ruvo-text">{message.text}</p>
            <p className="text-xs text-ruvo-text-muted">
              {message.author} · {relativeTime(message.at)}
            </p>
          </li>
        );
      })}
    </ol>
  );
}
