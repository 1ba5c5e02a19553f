'use client';
// The toasts of a channel action: its success, or its failure with the API's message or the action's fallback.
import { useCallback } from 'react';
import { useToast } from '@/components/ui/toast';
import { saveErrorToast } from '@/lib/settings/save';
import type { ToastInput } from '@/lib/toasts';

export function useChannelAction() {
  const push = useToast();
  return useCallback(
    async <T>(
      action: () => Promise<T>,
      texts: { success: (reply: T) => ToastInput; errorTitle: string; errorFallback: string },
    ): Promise<boolean> => {
      let reply: T;
      try {
        reply = await action();
      } catch (error) {
        push(saveErrorToast(error, texts));
        return false;
      }
      push(texts.success(reply));
      return true;
    },
    [push],
  );
}
