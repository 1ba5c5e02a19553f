import { ApiError } from '@/lib/api';

/** The message of an API failure, or the page's own text for any other failure. */
export const apiMessageOr = (error: unknown, fallback: string) =>
  error instanceof ApiError && error.message ? error.message : fallback;
