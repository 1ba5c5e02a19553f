// How a call's status reads in the log: a tone for the row and a label for its pill.
import type { Tone } from '../conversations/types';

const TONES: Readonly<Record<string, Tone>> = {
  completed: 'brass',
  'no-answer': 'warn',
  no_answer: 'warn',
  busy: 'warn',
  failed: 'crit',
};

/** The tone of a status, matched without regard to case; an unknown one is info. */
export function callStatusTone(status: unknown): Tone {
  const key = typeof status === 'string' ? status.toLowerCase() : '';
  return Object.hasOwn(TONES, key) ? TONES[key] : 'info';
}

/** The status with every "_" as "-" and its first letter upper-cased; the rest keeps its case. */
export function callStatusLabel(status: unknown): string {
  if (typeof status !== 'string' || status === '') return '';
  const dashed = status.replaceAll('_', '-');
  return dashed.charAt(0).toUpperCase() + dashed.slice(1);
}
