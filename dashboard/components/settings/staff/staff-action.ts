'use client';
// One staff action's run: the call, the success toast, the overview reloaded; a failure's toast names the action.
import { useToast } from '@/components/ui/toast';
import { saveErrorToast } from '@/lib/settings/save';
import type { ToastInput } from '@/lib/toasts';

export const STAFF_TRY_AGAIN = 'Try again in a moment.';

export function useStaffAction() {
  const push = useToast();
  return async (
    action: () => Promise<unknown>,
    texts: { success: ToastInput; errorTitle: string },
    after: () => Promise<unknown> | void,
  ): Promise<boolean> => {
    try {
      await action();
    } catch (error) {
      push(saveErrorToast(error, { errorTitle: texts.errorTitle, errorFallback: STAFF_TRY_AGAIN }));
      return false;
    }
    push(texts.success);
    await after();
    return true;
  };
}
