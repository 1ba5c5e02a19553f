import { emotionBadge } from '@/lib/conversations/badges';
import { TonePill } from './tone-pill';

/** The customer's emotional state as a pill. */
export function EmotionBadge({ state, small = false }: { state: unknown; small?: boolean }) {
  const view = emotionBadge(state);
  return (
    <TonePill tone={view.tone} strong={view.strong} small={small} title={`Emotional state: ${view.label}`}>
      {view.label}
    </TonePill>
  );
}
