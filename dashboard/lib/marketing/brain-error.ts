// The marketing service's failures as screens see them: a message, the HTTP status (0 when no reply came) and the
// reply's body.

export class BrainError extends Error {
  readonly status: number;
  readonly payload: unknown;

  constructor(message: string, status: number, payload: unknown) {
    super(message);
    this.name = 'BrainError';
    this.status = status;
    this.payload = payload;
  }
}

/** True when the marketing service is absent (not found) or not ready yet, as opposed to failing. */
export function isBrainUnavailable(error: unknown): boolean {
  return error instanceof BrainError && (error.status === 404 || error.status === 503);
}
