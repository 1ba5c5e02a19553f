// The site builder's fixed choices: its steps, the pages it writes, the site feels, the main buttons and the
// colour swatches.

export const BUILDER_STEPS = ['identity', 'area', 'vibe', 'colors', 'pages', 'cta', 'photos', 'review'] as const;
export type BuilderStep = (typeof BUILDER_STEPS)[number];

export const PAGE_KINDS = [
  { id: 'homepage_hero', label: 'Home page', description: 'Headline, what you do, and a clear next step.' },
  { id: 'services', label: 'Services', description: 'Each job you offer, in plain language.' },
  { id: 'faq', label: 'Questions people ask', description: 'Prices, timing, and when to call.' },
  { id: 'about', label: 'About you', description: 'Who you are and why neighbors trust you.' },
  { id: 'local_area', label: 'Your towns', description: 'A page for the city you work in.' },
] as const;
export type PageKind = (typeof PAGE_KINDS)[number]['id'];

export const VIBES = [
  {
    id: 'warm',
    label: 'Warm & neighborly',
    description: 'Friendly, like a shop that knows your street.',
    tone: 'friendly',
  },
  {
    id: 'professional',
    label: 'Polished & professional',
    description: 'Calm, licensed, and to the point.',
    tone: 'professional',
  },
  { id: 'bold', label: 'Bold & direct', description: 'Short sentences. Strong promises.', tone: 'casual' },
  { id: 'minimal', label: 'Clean & simple', description: 'Lots of space. No fluff.', tone: 'professional' },
] as const;
export type Vibe = (typeof VIBES)[number]['id'];

export const MAIN_BUTTONS = [
  {
    id: 'call',
    label: 'Call us',
    description: 'The main button rings your shop.',
    button: 'Call now',
    differentiator: 'Call now — we pick up.',
  },
  {
    id: 'book',
    label: 'Book a visit',
    description: 'The main button opens your calendar.',
    button: 'Book now',
    differentiator: 'Book a visit online.',
  },
  {
    id: 'quote',
    label: 'Request a quote',
    description: 'The main button asks for a written estimate.',
    button: 'Get a quote',
    differentiator: 'Get a free quote.',
  },
] as const;
export type MainButton = (typeof MAIN_BUTTONS)[number]['id'];

export const SWATCHES = [
  { id: 'brass', label: 'Brass', main: '#d6b15a', background: '#0a0f1e' },
  { id: 'navy', label: 'Navy', main: '#1e3a5f', background: '#f3efe5' },
  { id: 'forest', label: 'Forest', main: '#2f5d50', background: '#f3efe5' },
  { id: 'slate', label: 'Slate', main: '#4b5563', background: '#f3efe5' },
  { id: 'terracotta', label: 'Clay', main: '#c46b4a', background: '#f3efe5' },
] as const;

export const DEFAULT_MAIN_COLOR = SWATCHES[0].main;
export const DEFAULT_BACKGROUND = SWATCHES[0].background;

export const isBuilderStep = (value: unknown): value is BuilderStep => BUILDER_STEPS.includes(value as BuilderStep);
export const isPageKind = (value: unknown): value is PageKind => PAGE_KINDS.some((kind) => kind.id === value);
export const isVibe = (value: unknown): value is Vibe => VIBES.some((vibe) => vibe.id === value);
export const isMainButton = (value: unknown): value is MainButton => MAIN_BUTTONS.some((button) => button.id === value);

export function vibeOf(id: string) {
  return VIBES.find((vibe) => vibe.id === id) ?? VIBES[0];
}

/** An unknown or empty value counts as "call". */
export function mainButtonOf(id: string) {
  return MAIN_BUTTONS.find((button) => button.id === id) ?? MAIN_BUTTONS[0];
}

export function pageLabel(kind: string): string {
  return PAGE_KINDS.find((page) => page.id === kind)?.label ?? kind;
}
