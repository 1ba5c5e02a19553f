// What the owner's actions in the live console lead to: the reply box's rules and the toasts of each outcome.
import type { ToastInput } from '../toasts';
import type { LiveConnectionStatus, LiveMode } from './types';

const NOT_CONNECTED = "Live console isn't connected.  Wait for the status to read “Live”, then try again.";

export const TAKE_OVER_FIRST: ToastInput = {
  kind: 'info',
  title: 'Take over first',
  description: 'Tap “Take over” to pause Ruvo before sending a reply on your own behalf.',
};

export const MESSAGE_NOT_SENT: ToastInput = { kind: 'error', title: 'Message not sent', description: NOT_CONNECTED };

export const MODE_NOT_SENT: Readonly<Record<LiveMode, ToastInput>> = {
  human: { kind: 'error', title: "Couldn't take over", description: NOT_CONNECTED },
  ai: { kind: 'error', title: "Couldn't hand back", description: NOT_CONNECTED },
};

export const MODE_SENT: Readonly<Record<LiveMode, ToastInput>> = {
  human: {
    kind: 'info',
    title: "You're handling this now",
    description: 'Ruvo has paused.  Replies you send go to the visitor directly.',
  },
  ai: {
    kind: 'success',
    title: 'Ruvo is handling this again',
    description: 'Ruvo will resume replying to this visitor.',
  },
};

export const liveErrorToast = (text: string): ToastInput => ({
  kind: 'error',
  title: 'Live console error',
  description: text,
});

/** The mode the switch asks for: back to Ruvo from the owner, else to the owner. */
export const switchTarget = (mode: LiveMode): LiveMode => (mode === 'human' ? 'ai' : 'human');

export const switchLabel = (mode: LiveMode) => (mode === 'human' ? 'Hand back to Ruvo' : 'Take over');

/** The box takes text only while the owner answers and the socket is live. */
export const composerEnabled = (mode: LiveMode, status: LiveConnectionStatus) => mode === 'human' && status === 'open';

export const composerPlaceholder = (mode: LiveMode) =>
  mode === 'human'
    ? 'Type a reply… (Enter to send, Shift+Enter for newline)'
    : 'Take over first to reply on your own behalf.';

/** What pressing a key in the box does: Enter alone sends, Shift+Enter (and a composition in progress) types. */
export const sendsOnKey = (key: string, shift: boolean, composing = false) => key === 'Enter' && !shift && !composing;
