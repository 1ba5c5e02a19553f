// How a failed list export is reported: the failure's own text, else a plain request to try again.
import type { ToastInput } from '../toasts';

export function exportFailureToast(error: unknown): ToastInput {
  const message = error instanceof Error ? error.message : '';
  return { kind: 'error', title: "Couldn't export", description: message || 'Try again in a moment.' };
}
