// The guided tour's record on this device: when it was completed, skipped or replayed, and where a paused tour
// resumes. Every change is a new record; reading and writing never fail.
import { readStored, type KeyValueStorage } from '../page-storage';

export const TOUR_STORAGE_KEY = 'ruvo.tutorial.v2';
/** Dispatched on the window by a replay: every mounted tour reloads its record and starts again. */
export const TOUR_REPLAY_EVENT = 'ruvo:tutorial-replay';

export interface TourState {
  completed_at?: string;
  skipped_at?: string;
  replayed_at?: string;
  pause_step_idx?: number;
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** The stored record; a missing, unparsable or non-object value reads as an empty one. */
export function readTourState(storage: KeyValueStorage | null): TourState {
  const text = readStored(storage, TOUR_STORAGE_KEY);
  if (text === null) return {};
  try {
    const value: unknown = JSON.parse(text);
    return isRecord(value) ? (value as TourState) : {};
  } catch {
    return {};
  }
}

export function writeTourState(storage: KeyValueStorage | null, state: TourState): void {
  try {
    storage?.setItem(TOUR_STORAGE_KEY, JSON.stringify(state));
  } catch {
    // A tour that cannot be remembered shows again next time; nothing else depends on it.
  }
}

const withoutPause = ({ pause_step_idx: _, ...rest }: TourState): TourState => rest;

export const completedTour = (state: TourState, nowIso: string): TourState => ({
  ...withoutPause(state),
  completed_at: nowIso,
});

export const skippedTour = (state: TourState, nowIso: string): TourState => ({
  ...withoutPause(state),
  skipped_at: nowIso,
});

/** A replay keeps the earlier outcomes; the showing is requested apart from the record. */
export const replayedTour = (state: TourState, nowIso: string): TourState => ({
  ...withoutPause(state),
  replayed_at: nowIso,
});

export const pausedTour = (state: TourState, index: unknown): TourState => ({
  ...state,
  pause_step_idx: typeof index === 'number' && Number.isFinite(index) && index >= 0 ? Math.floor(index) : 0,
});

/** Due once loaded, when a replay was asked for in this page or the tour was neither completed nor skipped. */
export function isTourDue(state: TourState | null, replayRequested: boolean): boolean {
  if (state === null) return false;
  return replayRequested || (!state.completed_at && !state.skipped_at);
}

/** The step to start at: a stored pause above 0 and below the count, else the first. */
export function firstStepIndex(state: TourState, count: number): number {
  const index = state.pause_step_idx;
  return typeof index === 'number' && Number.isInteger(index) && index > 0 && index < count ? index : 0;
}
