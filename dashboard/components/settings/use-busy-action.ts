'use client';
// One busy slot for a screen's action: `run` ignores a call while the previous one runs.
import { useCallback, useRef, useState } from 'react';

export function useBusyAction<Slot extends string = string>() {
  const busyRef = useRef<Slot | null>(null);
  const [busy, setBusy] = useState<Slot | null>(null);
  const run = useCallback(async (slot: Slot, action: () => Promise<unknown>) => {
    if (busyRef.current !== null) return;
    busyRef.current = slot;
    setBusy(slot);
    try {
      await action();
    } finally {
      busyRef.current = null;
      setBusy(null);
    }
  }, []);
  return { busy, run };
}
