import { relativeTime } from '@/lib/format';
import { cn } from '@/lib/cn';
import { kindLabel } from '@/lib/notifications/inbox';
import { notificationTone, type NotificationItem } from '@/lib/owner-alerts/bell';

const TONE_BADGE = {
  critical: 'bg-ruvo-crit/20 text-ruvo-crit',
  warning: 'bg-ruvo-warn/20 text-ruvo-warn',
  success: 'bg-ruvo-ok/20 text-ruvo-ok',
  neutral: 'bg-ruvo-info/20 text-ruvo-info',
} as const;

/** One notification of the inbox; read ones are dimmed, unread ones can be marked read. */
export function InboxRow({
  item,
  marking,
  onMark,
  onOpen,
}: {
  item: NotificationItem;
  marking: boolean;
  onMark(): void;
  onOpen: (() => void) | null;
}) {
  const unread = item.is_read !== true;
  return (
    <li
      data-notification={item.id}
      data-unread={unread ? '' : undefined}
      className={cn('flex flex-col gap-1 px-4 py-3', !unread && 'opacity-60')}
    >
      <p className="flex flex-wrap items-center gap-2 text-label">
        <span
          data-kind-badge=""
          className={cn('rounded-full px-2 font-semibold', TONE_BADGE[notificationTone(item.kind)])}
        >
          {kindLabel(item.kind)}
        </span>
        {item.source ? <span className="uppercase tracking-wide text-ruvo-text-muted">{item.source}</span> : null}
        <span className="text-ruvo-text-muted">{relativeTime(item.created_at)}</span>
      </p>
      <p className={cn('text-body text-ruvo-text', unread && 'font-semibold')}>{item.title}</p>
      {item.body ? <p className="text-body text-ruvo-text-secondary">{item.body}</p> : null}
      <div className="flex gap-3">
        {onOpen ? (
          <button
            type="button"
            onClick={onOpen}
            className="min-h-9 text-label font-medium text-ruvo-brass hover:text-ruvo-text"
          >
            Open →
          </button>
        ) : null}
        {unread ? (
          <button
            type="button"
            onClick={onMark}
            disabled={marking}
            className="min-h-9 text-label text-ruvo-text-secondary hover:text-ruvo-text disabled:opacity-60"
          >
            Mark as read
          </button>
        ) : null}
      </div>
    </li>
  );
}
