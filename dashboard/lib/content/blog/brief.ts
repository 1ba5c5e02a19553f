// The brief for a single post written on demand.

export interface BlogBrief {
  niche: string;
  city: string;
  target_keyword: string;
  angle: string;
  tone: string;
  minimum_words?: number;
  image_prompt_count: number;
}

export const DEFAULT_BRIEF: BlogBrief = {
  niche: '',
  city: '',
  target_keyword: '',
  angle: 'educational',
  tone: 'friendly',
  minimum_words: 1000,
  image_prompt_count: 3,
};

/** What the "Minimum words" field shows while nothing is stored. */
export const MINIMUM_WORDS_SHOWN = 800;
const MINIMUM_WORDS_FLOOR = 200;

/** The stored minimum for a typed text: at least 200, and 800 when the text is no number. */
export function minimumWordsFromInput(typed: string): number {
  const value = Number.parseInt(typed.trim(), 10);
  if (!Number.isFinite(value)) return MINIMUM_WORDS_SHOWN;
  return Math.max(MINIMUM_WORDS_FLOOR, value);
}

/** The brief with an empty niche or city taken from the shop profile. */
export function briefWithProfile(brief: BlogBrief, profile: { niche?: unknown; primary_city?: unknown }): BlogBrief {
  const from = (value: unknown) => (typeof value === 'string' ? value : '');
  return {
    ...brief,
    niche: brief.niche.trim() === '' ? from(profile.niche) : brief.niche,
    city: brief.city.trim() === '' ? from(profile.primary_city) : brief.city,
  };
}

/** True when niche, city and keyword are all filled in. */
export function briefComplete(brief: BlogBrief): boolean {
  return [brief.niche, brief.city, brief.target_keyword].every((value) => value.trim() !== '');
}
