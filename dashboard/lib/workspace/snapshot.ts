// How Ruvo is answering customers, as read from the workspace snapshot: the mode vocabulary and what the poll's
// state means for the screens that show it.

export type AnsweringMode = 'live' | 'shadow' | 'test' | 'paused';
export type ModeKind = 'live' | 'info' | 'warn';

export const SNAPSHOT_KEY = '/v1/dashboard/snapshot';
export const SNAPSHOT_REFRESH_MS = 5_000;
export const SNAPSHOT_DEDUPE_MS = 2_000;

/** The reply of GET /v1/dashboard/snapshot, as far as these screens read it. */
export interface WorkspaceSnapshotReply {
  mode?: unknown;
  last_message_at?: string | null;
  generated_at?: string | null;
  [field: string]: unknown;
}

/** A raw mode text as one of the four modes; anything unknown (empty included) counts as practice. */
export function normaliseAnsweringMode(raw: unknown): AnsweringMode {
  const text = typeof raw === 'string' ? raw.trim().toLowerCase() : '';
  switch (text) {
    case 'active':
    case 'live':
      return 'live';
    case 'shadow':
      return 'shadow';
    case 'off':
    case 'paused':
      return 'paused';
    default:
      return 'test';
  }
}

export interface AnsweringModeInfo {
  readonly kind: ModeKind;
  readonly label: string;
  readonly heading: string;
  readonly detail: string;
}

export const ANSWERING_MODES: Readonly<Record<AnsweringMode, AnsweringModeInfo>> = {
  live: {
    kind: 'live',
    label: 'ANSWERING',
    heading: 'Ruvo is answering customers.',
    detail: 'Tap to change how Ruvo answers.',
  },
  shadow: {
    kind: 'info',
    label: 'WATCH FIRST',
    heading: 'Ruvo is watching first.',
    detail: 'Replies are drafted for you to review. Customers will not see them until you turn answering on.',
  },
  test: {
    kind: 'warn',
    label: 'PRACTICE',
    heading: 'Ruvo is in practice mode.',
    detail: 'Nothing is sent to real customers. Tap to change mode.',
  },
  paused: {
    kind: 'warn',
    label: 'PAUSED',
    heading: 'Ruvo is paused.',
    detail: 'Resume to let Ruvo answer for you.',
  },
};

export interface WorkspaceSnapshotView {
  mode: AnsweringMode | null;
  loading: boolean;
  error: unknown;
  stale: boolean;
  lastMessageAt: string | null;
  generatedAt: string | null;
}

const EMPTY_VIEW: WorkspaceSnapshotView = {
  mode: null,
  loading: false,
  error: undefined,
  stale: false,
  lastMessageAt: null,
  generatedAt: null,
};

const timeText = (value: unknown) => (typeof value === 'string' && value !== '' ? value : null);

/** What the snapshot poll's state means: nothing while signed out, stale after an error, loading before data. */
export function snapshotView(state: {
  authenticated: boolean;
  data: WorkspaceSnapshotReply | undefined;
  error: unknown;
}): WorkspaceSnapshotView {
  if (!state.authenticated) return EMPTY_VIEW;
  if (state.error) return { ...EMPTY_VIEW, error: state.error, stale: true };
  if (!state.data) return { ...EMPTY_VIEW, loading: true };
  return {
    ...EMPTY_VIEW,
    mode: normaliseAnsweringMode(state.data.mode),
    lastMessageAt: timeText(state.data.last_message_at),
    generatedAt: timeText(state.data.generated_at),
  };
}

/** The mode's texts, practice while the mode is unknown. */
export function answeringModeInfo(mode: AnsweringMode | null): AnsweringModeInfo & { mode: AnsweringMode } {
  const known = mode ?? 'test';
  return { mode: known, ...ANSWERING_MODES[known] };
}
