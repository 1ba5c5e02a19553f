import { describe, expect, it } from 'vitest';
import { ApiError } from '../api/errors';
import { memoryStorage } from '../page-storage';
import type { ToastInput } from '../toasts';
import { defaultDraft, DRAFT_KEY, type OnboardingDraft } from './draft';
import { goLive, skipSetup, type GoLiveDeps } from './go-live';

const draft = (changes: Partial<OnboardingDraft> = {}): OnboardingDraft => ({
  ...defaultDraft(),
  businessName: 'Acme Plumbing',
  contactName: 'Ana',
  city: 'Austin',
  cityState: 'Texas',
  profession: 'plumbing',
  services: [{ name: 'Drain cleaning', duration_minutes: 60, emergency: false, price_cents: 12900 }],
  faqs: [
    { question: 'Licensed?', answer: 'Yes', source: 'website' },
    { question: 'Blank?', answer: ' ' },
  ],
  stepIdx: 7,
  ...changes,
});

type Failures = Partial<Record<'patch' | 'faqs' | 'profile' | 'complete' | 'mode' | 'me', unknown>>;

function fakeDeps(failures: Failures = {}, reply: unknown = { entries_added: 1 }) {
  const calls: unknown[][] = [];
  const toasts: ToastInput[] = [];
  const storage = memoryStorage({
    [DRAFT_KEY]: '{"businessName":"Acme Plumbing"}',
    'ruvo-identity': '{"email":"a@x"}',
  });
  const step =
    (name: keyof Failures, value: unknown = {}) =>
    async (...args: unknown[]) => {
      calls.push([name, ...args]);
      if (failures[name] !== undefined) throw failures[name];
      return value;
    };
  const deps: GoLiveDeps = {
    patchSettings: step('patch', reply),
    confirmWebsiteFaqs: step('faqs'),
    updateProfile: step('profile'),
    completeOnboarding: step('complete'),
    switchAnsweringOn: step('mode'),
    me: step('me', { id: 'u1', business_name: 'Acme Plumbing' }),
    setUserBusinessName: (name) => calls.push(['user-name', name]),
    storeUser: (user) => calls.push(['store-user', user]),
    storage,
    push: (toast) => toasts.push(toast),
    leave: () => calls.push(['leave']),
    now: () => new Date('2026-03-01T12:00:00Z'),
    systemZone: 'UTC',
  };
  return { deps, calls, toasts, storage };
}

describe('Go live', () => {
  it('runs its steps in order, keeps the answers and leaves with the price toast', async () => {
    const { deps, calls, toasts, storage } = fakeDeps();
    expect(await goLive(draft(), deps)).toBe(true);
    expect(calls.map((call) => call[0])).toEqual([
      'patch',
      'faqs',
      'profile',
      'complete',
      'mode',
      'user-name',
      'me',
      'store-user',
      'leave',
    ]);
    expect(calls[0][1]).toMatchObject({ business_name: 'Acme Plumbing', timezone: 'America/Chicago' });
    expect(calls[1].slice(1)).toEqual([[{ question: 'Licensed?', answer: 'Yes' }], 'Acme Plumbing']);
    expect(calls[2][1]).toEqual({ display_name: 'Ana' });
    expect(toasts).toEqual([
      {
        kind: 'success',
        title: 'Ruvo learned your prices',
        description: 'Ruvo learned 1 list price from your services.',
      },
    ]);
    expect(storage.data.get('ruvo-onboarding-complete')).toBe('1');
    expect(storage.data.has(DRAFT_KEY)).toBe(false);
    expect(JSON.parse(storage.data.get('ruvo-onboarding-data')!)).toMatchObject({
      businessName: 'Acme Plumbing',
      city: 'Austin',
      niche: 'plumbing',
      contactName: 'Ana',
      calendarProvider: 'internal',
      completed_at: '2026-03-01T12:00:00.000Z',
    });
    expect(JSON.parse(storage.data.get('ruvo-identity')!)).toEqual({
      email: 'a@x',
      businessName: 'Acme Plumbing',
      city: 'Austin',
      contactName: 'Ana',
    });
  });

  it.each([
    [
      new ApiError('Business name: field required', 422),
      'Business name: field required Ruvo is not live until this succeeds.',
    ],
    [new TypeError('Failed to fetch'), 'Check your connection and try again — Ruvo is not live until this succeeds.'],
  ])('stops at a failed settings save (%s) and keeps the draft', async (error, description) => {
    const { deps, calls, toasts, storage } = fakeDeps({ patch: error });
    expect(await goLive(draft(), deps)).toBe(false);
    expect(calls.map((call) => call[0])).toEqual(['patch']);
    expect(toasts).toEqual([{ kind: 'error', title: 'Setup did not save', description }]);
    expect(storage.data.has(DRAFT_KEY)).toBe(true);
    expect(storage.data.has('ruvo-onboarding-complete')).toBe(false);
  });

  it.each([
    [
      new ApiError('Mode switching is disabled', 403),
      'Mode switching is disabled Open Settings → How Ruvo answers to go live.',
    ],
    [new Error('boom'), "Open Settings → How Ruvo answers when you're ready."],
  ])('finishes when every later step fails (%s), saying what did not happen', async (error, description) => {
    const { deps, calls, toasts, storage } = fakeDeps(
      { faqs: new Error('x'), profile: new Error('x'), complete: new Error('x'), mode: error, me: new Error('x') },
      {},
    );
    expect(await goLive(draft(), deps)).toBe(true);
    expect(calls.at(-1)).toEqual(['leave']);
    expect(toasts.map((toast) => [toast.kind, toast.title])).toEqual([
      ['info', 'FAQ drafts not saved yet'],
      ['info', 'Settings saved — turn on answering'],
      ['info', 'Saved'],
    ]);
    expect(toasts[1].description).toBe(description);
    expect(storage.data.get('ruvo-onboarding-complete')).toBe('1');
  });

  it('sends no FAQs, no profile and learns "nothing new" when there are none', async () => {
    const { deps, calls, toasts } = fakeDeps({}, { settings: { entries_added: 0 } });
    await goLive(
      draft({
        faqs: [],
        contactName: ' ',
        services: [{ name: 'X', duration_minutes: 60, emergency: false, price_cents: null }],
      }),
      deps,
    );
    expect(calls.map((call) => call[0])).not.toContain('faqs');
    expect(calls.map((call) => call[0])).not.toContain('profile');
    expect(toasts[0].title).toBe('Saved — nothing new to learn');
  });
});

describe('skipping set-up', () => {
  it('offers the answers, marks set-up done and leaves without switching anything on', async () => {
    const { deps, calls, toasts, storage } = fakeDeps({ patch: new Error('offline') });
    await skipSetup(draft(), { ...deps, markOnboardingComplete: async () => void calls.push(['mark']) });
    expect(calls.map((call) => call[0])).toEqual(['patch', 'mark', 'leave']);
    expect(toasts.map((toast) => toast.title)).toEqual(['Exploring the dashboard']);
    expect(storage.data.has(DRAFT_KEY)).toBe(false);
  });
});
