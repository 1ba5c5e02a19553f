import { ApiError } from '@/lib/api';

/** The failure's own message when it has one, else the action's fallback. */
export const failureText = (failure: unknown, fallback: string) =>
  (failure instanceof ApiError || failure instanceof Error) && failure.message.trim() !== ''
    ? failure.message
    : fallback;
