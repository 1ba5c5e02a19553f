// The alert stream's text, read as Server-Sent Events: blocks end at a blank line, whichever line ending the
// server uses (CRLF, CR or LF), and a block's `data:` lines together are one JSON event.
import { toAlertEvent, type OwnerAlertEvent } from './events';

/** An unfinished block longer than this is dropped: a server that never ends one must not fill the memory. */
export const MAX_PENDING_BLOCK = 1024 * 1024;

/** The JSON text of one block: its `data:` lines without the prefix and the blanks after it, joined by "\n". */
function blockData(block: string): string | null {
  const data = block
    .split('\n')
    .filter((line) => line.startsWith('data:'))
    .map((line) => line.slice(5).replace(/^\s+/, ''));
  return data.length > 0 ? data.join('\n') : null;
}

function parseBlock(block: string): OwnerAlertEvent | null {
  const data = blockData(block);
  if (data === null) return null;
  try {
    return toAlertEvent(JSON.parse(data));
  } catch {
    return null;
  }
}

export interface AlertStreamParser {
  /** Takes one decoded chunk; returns the events of the blocks it completed, in order. */
  push(chunk: string): OwnerAlertEvent[];
  /** The text of the block not yet complete. */
  pending(): string;
}

export function createAlertStreamParser(maxPending = MAX_PENDING_BLOCK): AlertStreamParser {
  let buffer = '';
  return {
    push(chunk) {
      // Line endings become "\n"; a CR at the very end waits, since the LF of its CRLF may come in the next chunk.
      const text = buffer + chunk;
      const held = text.endsWith('\r') ? '\r' : '';
      const blocks = text
        .slice(0, text.length - held.length)
        .replace(/\r\n?/g, '\n')
        .split('\n\n');
      buffer = blocks.pop()! + held;
      if (buffer.length > maxPending) buffer = '';
      return blocks.map(parseBlock).filter((event): event is OwnerAlertEvent => event !== null);
    },
    pending: () => buffer,
  };
}
