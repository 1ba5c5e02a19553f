// One owner alert of the feed, as the stream and the catch-up list carry it.
import type { OwnerAlertKind } from './kinds';

export interface OwnerAlertEvent {
  cursor: number;
  title: string;
  body?: string;
  href?: string;
  id?: string | number;
  kind?: OwnerAlertKind | string;
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** The event in `value`, or null when it has no numeric cursor or no title (such records are skipped). */
export function toAlertEvent(value: unknown): OwnerAlertEvent | null {
  if (!isRecord(value)) return null;
  const { cursor, title } = value;
  if (typeof cursor !== 'number' || !Number.isFinite(cursor)) return null;
  if (typeof title !== 'string' || title.trim() === '') return null;
  const event: OwnerAlertEvent = { cursor, title };
  if (typeof value.body === 'string') event.body = value.body;
  if (typeof value.href === 'string') event.href = value.href;
  if (typeof value.id === 'string' || typeof value.id === 'number') event.id = value.id;
  if (typeof value.kind === 'string') event.kind = value.kind;
  return event;
}

/** The accepted events of a catch-up reply (`items`), in list order. */
export function alertEventsOf(reply: unknown): OwnerAlertEvent[] {
  const items = isRecord(reply) && Array.isArray(reply.items) ? reply.items : [];
  return items.map(toAlertEvent).filter((event): event is OwnerAlertEvent => event !== null);
}
