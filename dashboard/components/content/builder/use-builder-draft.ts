'use client';
// The wizard's step and answers, read once from local storage and written back on every change.

import { useEffect, useRef, useState } from 'react';
import { mergeWithProfile, type BuilderAnswers } from '@/lib/content/builder/answers';
import type { BuilderStep } from '@/lib/content/builder/catalogue';
import { BUILDER_DRAFT_KEY, freshDraft, readDraft, type BuilderDraft } from '@/lib/content/builder/draft';
import { guardedStorage } from '@/lib/content/guarded-storage';
import type { ShopProfile } from '@/lib/content/types';
import { pageLocalStorage } from '@/lib/page-storage';

const storage = () => guardedStorage(pageLocalStorage());

export function useBuilderDraft(profile: ShopProfile) {
  const [draft, setDraft] = useState<BuilderDraft>(() => readDraft(storage().get(BUILDER_DRAFT_KEY), profile));
  const forgotten = useRef(false);

  // A new profile (the settings arrived or changed) fills what the owner left blank.
  const profileText = JSON.stringify(profile);
  const seenProfile = useRef(profileText);
  useEffect(() => {
    if (seenProfile.current === profileText) return;
    seenProfile.current = profileText;
    setDraft((current) => ({ ...current, answers: mergeWithProfile(current.answers, profile) }));
  }, [profileText, profile]);

  useEffect(() => {
    if (forgotten.current) {
      forgotten.current = false;
      return;
    }
    storage().set(BUILDER_DRAFT_KEY, JSON.stringify(draft));
  }, [draft]);

  return {
    draft,
    setStep: (stepId: BuilderStep) => setDraft((current) => ({ ...current, stepId })),
    setAnswers: (change: (answers: BuilderAnswers) => BuilderAnswers) =>
      setDraft((current) => ({ ...current, answers: change(current.answers) })),
    setDraft,
    /** Removes the stored draft and starts afresh at the first question. */
    startOver: () => {
      storage().delete(BUILDER_DRAFT_KEY);
      forgotten.current = true;
      setDraft(freshDraft(profile));
    },
  };
}
