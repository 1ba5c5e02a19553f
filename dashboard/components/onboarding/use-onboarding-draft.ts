'use client';
// The wizard's draft as the screen holds it: loaded once the signed-in user is known, filled from the settings
// record when it arrives, and written to local storage on every change.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useHydrated } from '@/components/auth/use-auth-store';
import { api } from '@/lib/api';
import { authStore } from '@/lib/auth';
import { fillBlanks, loadDraft, settingsPrefill, writeDraft, type OnboardingDraft } from '@/lib/onboarding/draft';
import { pageLocalStorage } from '@/lib/page-storage';

export function browserTimeZone(): string | null {
  try {
    return Intl.DateTimeFormat().resolvedOptions().timeZone || null;
  } catch {
    return null;
  }
}

export type DraftChange = Partial<OnboardingDraft> | ((draft: OnboardingDraft) => Partial<OnboardingDraft>);

export function useOnboardingDraft() {
  const hydrated = useHydrated();
  const [draft, setDraft] = useState<OnboardingDraft | null>(null);
  const loaded = useRef(false);
  const changed = useRef(false);

  useEffect(() => {
    if (!hydrated || loaded.current) return;
    loaded.current = true;
    setDraft(loadDraft(pageLocalStorage(), authStore.getState().user, browserTimeZone()));
    api
      .settings()
      .then((reply) => setDraft((current) => current && fillBlanks(current, settingsPrefill(reply))))
      .catch(() => {
        // The wizard works without the record: its fields stay as the owner types them.
      });
  }, [hydrated]);

  useEffect(() => {
    if (draft && changed.current) writeDraft(pageLocalStorage(), draft);
  }, [draft]);

  const update = useCallback((change: DraftChange) => {
    changed.current = true;
    setDraft((current) => current && { ...current, ...(typeof change === 'function' ? change(current) : change) });
  }, []);

  return { draft, update };
}
