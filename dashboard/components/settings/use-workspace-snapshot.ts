'use client';
// The workspace snapshot poll: every 5 s while signed in, nothing while signed out.
import useSWR from 'swr';
import { useIsAuthenticated } from '@/components/auth/use-auth-store';
import { fetchKey } from '@/lib/fetch-key';
import {
  answeringModeInfo,
  SNAPSHOT_DEDUPE_MS,
  SNAPSHOT_KEY,
  SNAPSHOT_REFRESH_MS,
  snapshotView,
  type WorkspaceSnapshotReply,
  type WorkspaceSnapshotView,
} from '@/lib/workspace/snapshot';

export function useWorkspaceSnapshot(): WorkspaceSnapshotView {
  const authenticated = useIsAuthenticated();
  const { data, error } = useSWR<WorkspaceSnapshotReply>(authenticated ? SNAPSHOT_KEY : null, fetchKey, {
    refreshInterval: SNAPSHOT_REFRESH_MS,
    dedupingInterval: SNAPSHOT_DEDUPE_MS,
  });
  return snapshotView({ authenticated, data, error });
}

/** The snapshot's mode (practice while unknown) with its texts, and whether it is still loading. */
export function useAnsweringModeInfo() {
  const snapshot = useWorkspaceSnapshot();
  return { ...answeringModeInfo(snapshot.mode), loading: snapshot.loading };
}
