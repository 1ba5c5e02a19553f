'use client';
// The widget's look as the owner edits it: local at once, saved right away or, for sliders, once they rest.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { failureToast } from '@/lib/content/failure-toast';
import { normaliseReviewWidgetSettings } from '@/lib/content/review-widget-settings';
import type { ReviewWidgetSettings } from '@/lib/content/types';

/** A slider movement waits this long for the next one before it is saved. */
export const SLIDER_SAVE_DELAY_MS = 280;

export type SettingsChange = 'slider' | 'now';

export function useWidgetSettings(stored: ReviewWidgetSettings, refetchHub: () => void) {
  const toast = useToast();
  // Starts from the stored settings, then follows the owner's changes and the save replies.
  const [local, setLocal] = useState<ReviewWidgetSettings>(stored);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  // Counts the owner's changes, so the reply of an older save does not undo a newer change.
  const changes = useRef(0);

  const cancelPending = useCallback(() => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
  }, []);
  useEffect(() => cancelPending, [cancelPending]);

  const save = useCallback(
    async (next: ReviewWidgetSettings): Promise<boolean> => {
      const seen = changes.current;
      try {
        const reply = await api.patchReviewWidgetSettings({ ...next });
        if (changes.current === seen) setLocal(normaliseReviewWidgetSettings(reply));
        refetchHub();
        return true;
      } catch (error) {
        toast(failureToast("Couldn't save widget settings", error, 'Try again.'));
        return false;
      }
    },
    [refetchHub, toast],
  );

  const change = useCallback(
    (patch: Partial<ReviewWidgetSettings>, how: SettingsChange = 'now') => {
      const next = { ...local, ...patch };
      changes.current += 1;
      setLocal(next);
      cancelPending();
      if (how === 'slider') {
        timer.current = setTimeout(() => {
          timer.current = null;
          void save(next);
        }, SLIDER_SAVE_DELAY_MS);
      } else {
        void save(next);
      }
    },
    [cancelPending, local, save],
  );

  /** Saves the current settings with `patch` at once; resolves whether the save went through. */
  const saveNow = useCallback(
    (patch: Partial<ReviewWidgetSettings>) => {
      const next = { ...local, ...patch };
      changes.current += 1;
      setLocal(next);
      cancelPending();
      return save(next);
    },
    [cancelPending, local, save],
  );

  return { settings: local, change, saveNow };
}
