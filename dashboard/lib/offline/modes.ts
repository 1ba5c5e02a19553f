// The document keeps its own names for the answering mode; the API speaks another set.

import type { DocumentMode } from './document';

export type ApiMode = 'active' | 'shadow' | 'test' | 'off';
export const API_MODES: readonly ApiMode[] = ['off', 'test', 'shadow', 'active'];

export function toApiMode(mode: string): ApiMode {
  switch (mode) {
    case 'live':
      return 'active';
    case 'shadow':
      return 'shadow';
    case 'paused':
      return 'off';
    default:
      return 'test';
  }
}

export function toDocumentMode(mode: ApiMode): DocumentMode {
  const table: Record<ApiMode, DocumentMode> = { active: 'live', shadow: 'shadow', off: 'paused', test: 'test' };
  return table[mode];
}

export function isApiMode(value: unknown): value is ApiMode {
  return typeof value === 'string' && (API_MODES as readonly string[]).includes(value);
}
