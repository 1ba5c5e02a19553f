// Finishing the wizard: Go live saves everything and turns answering on; skip saves what it can and turns nothing
// on. Only the settings save can stop Go live; every later step may fail and says so in its own toast.
import { ApiError, setupSaveMessage } from '../api/errors';
import { IDENTITY_KEY, ONBOARDING_DATA_KEY } from '../offline/storage-keys';
import type { KeyValueStorage } from '../page-storage';
import { countPricedServices, priceLearningToast, readEntriesAdded } from '../settings/price-learning';
import type { ToastInput } from '../toasts';
import { readStoredObject, removeDraft, type OnboardingDraft } from './draft';
import { ONBOARDING_FLAG_KEY } from './state';
import { setupSettingsBody } from './settings-body';

export interface FinishDeps {
  patchSettings(body: Record<string, unknown>): Promise<unknown>;
  storage: KeyValueStorage | null;
  push(toast: ToastInput): void;
  /** Replaces the route with the dashboard's home. */
  leave(): void;
  systemZone?: string | null;
}

export interface GoLiveDeps extends FinishDeps {
  confirmWebsiteFaqs(faqs: { question: string; answer: string }[], businessName: string): Promise<unknown>;
  updateProfile(body: { display_name: string }): Promise<unknown>;
  completeOnboarding(): Promise<unknown>;
  switchAnsweringOn(): Promise<unknown>;
  me(): Promise<unknown>;
  /** Puts the business name into the signed-in user record. */
  setUserBusinessName(name: string): void;
  /** Keeps the refreshed user record (auth store and cache). */
  storeUser(user: unknown): void;
  now(): Date;
}

export const SETUP_FAILED_TITLE = 'Setup did not save';

const errorText = (error: unknown) => (error instanceof ApiError && error.message.trim() !== '' ? error.message : '');

export function answeringOffToast(error: unknown): ToastInput {
  const text = errorText(error);
  return {
    kind: 'info',
    title: 'Settings saved — turn on answering',
    description: text
      ? `${text} Open Settings → How Ruvo answers to go live.`
      : "Open Settings → How Ruvo answers when you're ready.",
  };
}

export const FAQS_NOT_SAVED: ToastInput = {
  kind: 'info',
  title: 'FAQ drafts not saved yet',
  description: 'Your business details saved. You can add website FAQs later from Settings → Knowledge.',
};

export const EXPLORING: ToastInput = {
  kind: 'info',
  title: 'Exploring the dashboard',
  description: 'Ruvo is not handling calls yet. Come back to setup anytime — nothing goes live until you tap Go live.',
};

function setItem(storage: KeyValueStorage | null, key: string, value: string) {
  try {
    storage?.setItem(key, value);
  } catch {
    // The service holds the set-up; these copies only speed up the next start.
  }
}

/** The finished answers other screens and the offline back end read. */
export function onboardingData(draft: OnboardingDraft, body: Record<string, unknown>, completedAt: string) {
  return {
    businessName: body.business_name,
    city: body.city,
    niche: draft.profession,
    ownerAlertPhone: draft.ownerAlertPhone.trim(),
    notificationEmail: draft.notificationEmail.trim(),
    businessPhone: draft.businessPhone.trim(),
    contactName: draft.contactName.trim(),
    services: body.services,
    hours: draft.hours,
    calendarProvider: draft.calendarProvider,
    calendarHandle: draft.calendarHandle.trim(),
    completed_at: completedAt,
  };
}

function mergeIdentity(storage: KeyValueStorage | null, draft: OnboardingDraft) {
  if (!storage) return;
  const changes = Object.fromEntries(
    (
      [
        ['businessName', draft.businessName],
        ['city', draft.city],
        ['contactName', draft.contactName],
      ] as const
    )
      .map(([key, value]) => [key, value.trim()])
      .filter(([, value]) => value !== ''),
  );
  setItem(storage, IDENTITY_KEY, JSON.stringify({ ...(readStoredObject(storage, IDENTITY_KEY) ?? {}), ...changes }));
}

const ignore = async (step: () => Promise<unknown>) => {
  try {
    await step();
  } catch {
    // This step may fail without stopping the rest.
  }
};

/** Go live, steps in order. Returns false when the settings did not save (the draft then stays). */
export async function goLive(draft: OnboardingDraft, deps: GoLiveDeps): Promise<boolean> {
  const body = setupSettingsBody(draft, deps.systemZone);
  let reply: unknown;
  try {
    reply = await deps.patchSettings(body);
  } catch (error) {
    deps.push({ kind: 'error', title: SETUP_FAILED_TITLE, description: setupSaveMessage(error) });
    return false;
  }
  const faqs = draft.faqs
    .map((faq) => ({ question: faq.question.trim(), answer: faq.answer.trim() }))
    .filter((faq) => faq.question !== '' && faq.answer !== '');
  if (faqs.length > 0) {
    try {
      await deps.confirmWebsiteFaqs(faqs, body.business_name as string);
    } catch {
      deps.push(FAQS_NOT_SAVED);
    }
  }
  const contactName = draft.contactName.trim();
  if (contactName !== '') await ignore(() => deps.updateProfile({ display_name: contactName }));
  const learned = priceLearningToast({
    entriesAdded: readEntriesAdded(reply),
    pricedServiceCount: countPricedServices(body.services),
  });
  await ignore(deps.completeOnboarding);
  try {
    await deps.switchAnsweringOn();
  } catch (error) {
    deps.push(answeringOffToast(error));
  }
  setItem(deps.storage, ONBOARDING_FLAG_KEY, '1');
  setItem(deps.storage, ONBOARDING_DATA_KEY, JSON.stringify(onboardingData(draft, body, deps.now().toISOString())));
  mergeIdentity(deps.storage, draft);
  deps.setUserBusinessName(body.business_name as string);
  await ignore(async () => deps.storeUser(await deps.me()));
  removeDraft(deps.storage);
  deps.push(learned);
  deps.leave();
  return true;
}

export interface SkipDeps extends FinishDeps {
  markOnboardingComplete(): Promise<void>;
}

/** Skip: the answers are offered to the service, set-up counts as done here, answering stays as it is. */
export async function skipSetup(draft: OnboardingDraft, deps: SkipDeps): Promise<void> {
  await ignore(() => deps.patchSettings(setupSettingsBody(draft, deps.systemZone)));
  await deps.markOnboardingComplete();
  removeDraft(deps.storage);
  deps.push(EXPLORING);
  deps.leave();
}
