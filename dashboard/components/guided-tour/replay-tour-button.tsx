'use client';

import type { ReactNode } from 'react';
import { Button } from '@/components/ui/button';
import { pageLocalStorage } from '@/lib/page-storage';
import { readTourState, replayedTour, TOUR_REPLAY_EVENT, writeTourState } from '@/lib/tour/state';

/** Shows the guided tour again in every mounted shell; earlier outcomes stay recorded. */
export function replayTour() {
  const storage = pageLocalStorage();
  writeTourState(storage, replayedTour(readTourState(storage), new Date().toISOString()));
  window.dispatchEvent(new Event(TOUR_REPLAY_EVENT));
}

export function ReplayTourButton({ children }: { children?: ReactNode }) {
  return (
    <Button kind="ghost" onClick={replayTour}>
      {children ?? 'Replay welcome tour'}
    </Button>
  );
}
