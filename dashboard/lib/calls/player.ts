// The recording player's length and time read-out. The audio's own duration is only trusted when it is a real
// length: an empty or streamed recording reports 0, NaN or Infinity, which must not hide the length the log knows.
import { clockText } from '../progress';

/** Seconds the recording lasts: the audio's own finite, positive duration, else the logged one, else 0. */
export function recordingLength(loggedSeconds: number | null | undefined, audioSeconds?: number): number {
  if (typeof audioSeconds === 'number' && Number.isFinite(audioSeconds) && audioSeconds > 0) return audioSeconds;
  if (typeof loggedSeconds === 'number' && Number.isFinite(loggedSeconds) && loggedSeconds > 0) return loggedSeconds;
  return 0;
}

/** The position while playing or once it moved past 0, else the length, as "0:42". */
export function readOut(position: number, playing: boolean, length: number): string {
  const at = Number.isFinite(position) && position > 0 ? position : 0;
  return clockText(playing || at > 0 ? at : length);
}

/** The recording's decorative bars. */
export const BAR_COUNT = 18;
export const BAR_SEED = 11;
