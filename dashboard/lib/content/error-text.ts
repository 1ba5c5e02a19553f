// The text a failed content action shows: the error's own message when it has one, else the action's fallback.

export function messageOr(error: unknown, fallback: string): string {
  return error instanceof Error && error.message.trim() !== '' ? error.message : fallback;
}
