// What the chat panel shows when a question fails, by the failure's code.
import { LocalChatError } from './send';

export const FAILURE_TEXTS = {
  missing_session: 'Your Ruvo session expired — sign in again to reopen the brain.',
  auth: "Ruvo couldn't verify your sign-in. Sign out and back in to refresh your session, then ask again.",
  rate_limited: 'The brain is throttling chat right now — wait a moment and try again.',
  network: "Couldn't reach the Ruvo brain — check your internet connection and try again.",
  other: 'I had trouble reaching the brain right now.  Try again in a moment.',
} as const;

export function chatFailureText(error: unknown): string {
  if (!(error instanceof LocalChatError)) return FAILURE_TEXTS.other;
  return error.code === 'server' ? error.message : FAILURE_TEXTS[error.code];
}

export const STARTERS = [
  'How is the workspace doing this week?',
  'Any conversations I should look at right now?',
  "What's the no-show risk for tomorrow?",
  "Summarise last week's recovered revenue.",
] as const;
