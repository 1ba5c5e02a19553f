// What the answering-mode pill shows. Whether the snapshot is old is judged by this device's clock alone: the
// time since the snapshot's `generated_at` value arrived here, never that value against the local time, so a
// clock that is off by minutes neither hides a stalled service nor flags a healthy one.
import { age } from '../format';
import { answeringModeInfo, type WorkspaceSnapshotView } from './snapshot';

export const SNAPSHOT_OLD_MS = 20_000;

export type PillKind = 'live' | 'info' | 'warn' | 'crit' | 'idle';

export interface PillTiming {
  now: number;
  /** When the current `generated_at` value first arrived (or, before any reply, when the poll began). */
  since: number;
}

export interface ModePillState {
  kind: PillKind;
  label: string;
  /** "last activity …", or null. */
  activity: string | null;
}

/** True when one snapshot has been held, or no reply has come, for more than 20 s. */
export function snapshotIsOld(view: WorkspaceSnapshotView, timing: PillTiming): boolean {
  const waiting = view.generatedAt !== null || view.loading;
  return waiting && timing.now - timing.since > SNAPSHOT_OLD_MS;
}

export function modePillState(view: WorkspaceSnapshotView, timing: PillTiming): ModePillState {
  const old = snapshotIsOld(view, timing);
  if (view.error || old) return { kind: 'warn', label: 'RECONNECTING', activity: null };
  if (view.loading || view.mode === null) return { kind: 'idle', label: '…', activity: null };
  const info = answeringModeInfo(view.mode);
  const activity = view.lastMessageAt ? `last activity ${age(view.lastMessageAt, timing.now)}` : null;
  return { kind: info.kind, label: info.label, activity };
}
