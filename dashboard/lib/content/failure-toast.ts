// The toast of a failed website action: the service's message when it gave one, else the action's own text.
import { ApiError } from '../api/errors';
import type { ToastInput } from '../toasts';

export function failureToast(title: string, error: unknown, fallback?: string): ToastInput {
  const message = error instanceof ApiError && error.message.trim() !== '' ? error.message : fallback;
  return message === undefined ? { kind: 'error', title } : { kind: 'error', title, description: message };
}
