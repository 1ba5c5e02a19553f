// The four ways Ruvo can be answering, as the service names them, and what the owner reads about each.

export type OperatingMode = 'off' | 'test' | 'shadow' | 'active';

export const MODE_KEY = '/v1/dashboard/admin/mode';

export interface ModeReply {
  available: boolean;
  current: OperatingMode | null;
}

export interface ModeInfo {
  readonly mode: OperatingMode;
  readonly label: string;
  readonly badge: string;
  readonly description: string;
  readonly warning?: string;
}

/** In display order. */
export const OPERATING_MODES: readonly ModeInfo[] = [
  {
    mode: 'off',
    label: 'Off',
    badge: 'Turn off',
    description: 'Ruvo does not answer calls or messages until you turn it back on.',
    warning: 'Incoming calls and messages will not be handled while Off.',
  },
  {
    mode: 'test',
    label: 'Practice',
    badge: 'Practice',
    description: 'Ruvo runs in practice. Nothing is sent to real customers — use this to try replies first.',
  },
  {
    mode: 'shadow',
    label: 'Watch first',
    badge: 'Watch first',
    description: 'Ruvo drafts replies and bookings for you to review, but does not send them to customers.',
  },
  {
    mode: 'active',
    label: 'Answering',
    badge: 'On',
    description: 'Ruvo answers calls, replies to messages, and books appointments in your real systems.',
    warning: 'Turning this on sends Ruvo to your real customers — double-check hours and prices first.',
  },
];

export const isOperatingMode = (value: unknown): value is OperatingMode =>
  OPERATING_MODES.some((info) => info.mode === value);

/** The reply of GET admin/mode; a missing or unknown `current` is no current mode, `available` only when true. */
export function readModeReply(reply: unknown): ModeReply {
  const record = typeof reply === 'object' && reply !== null ? (reply as Record<string, unknown>) : {};
  return { available: record.available === true, current: isOperatingMode(record.current) ? record.current : null };
}

/** The reason saved with a switch the owner made on the mode screen. */
export const switchReason = (mode: OperatingMode) => `Owner switched to ${mode} via dashboard`;

/** The reason saved when the set-up wizard turns answering on. */
export const GO_LIVE_REASON = 'Onboarding go-live step completed';

export interface ModeConfirmation {
  readonly title: string;
  readonly description: string;
  readonly confirmLabel: string;
  readonly danger: boolean;
}

/** The modes that change what real customers experience ask first; the others switch at once. */
export function modeConfirmation(mode: OperatingMode): ModeConfirmation | null {
  if (mode === 'off') {
    return {
      title: 'Turn Ruvo off?',
      description: 'Ruvo will stop answering customers until you switch modes again.',
      confirmLabel: 'Turn off',
      danger: true,
    };
  }
  if (mode === 'active') {
    return {
      title: 'Turn on answering for customers?',
      description: 'Ruvo will start sending real replies to customers.',
      confirmLabel: 'Go live',
      danger: false,
    };
  }
  return null;
}

const SWITCHED: Record<OperatingMode, string> = {
  active: 'Ruvo is answering customers',
  shadow: 'Ruvo is watching first',
  test: 'Ruvo is in practice mode',
  off: 'Ruvo is off',
};

export const switchedTitle = (mode: OperatingMode) => SWITCHED[mode];

export const SWITCH_FAILED_TITLE = "Couldn't change mode";
export const SWITCH_FAILED_FALLBACK = "Couldn't change mode.";
