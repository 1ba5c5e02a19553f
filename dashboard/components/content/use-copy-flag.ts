'use client';
// A copy button's check mark: which of a section's copy buttons copied last, for a short while.
import { useCallback, useEffect, useRef, useState } from 'react';

/** How long a copy button shows that it copied. */
export const COPIED_MS = 1800;

export function useCopyFlag<Id extends string = string>() {
  const [copied, setCopied] = useState<Id | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(
    () => () => {
      if (timer.current !== null) clearTimeout(timer.current);
    },
    [],
  );
  const mark = useCallback((id: Id) => {
    setCopied(id);
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = setTimeout(() => setCopied(null), COPIED_MS);
  }, []);
  return { copied, mark };
}
