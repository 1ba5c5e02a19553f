// The wizard's steps, its progress and what its main button says and allows.
import type { OnboardingDraft } from './draft';

export const WIZARD_STEPS = [
  'Business',
  'Alerts',
  'Number',
  'Services',
  'Hours',
  'Calendar',
  'Test',
  'Go live',
] as const;
export type WizardStep = (typeof WIZARD_STEPS)[number];
export const WIZARD_STEP_COUNT = WIZARD_STEPS.length;
export const LAST_STEP = WIZARD_STEP_COUNT - 1;

export const stepPercent = (stepIdx: number) => Math.round(((stepIdx + 1) / WIZARD_STEP_COUNT) * 100);

export const stepName = (stepIdx: number): WizardStep => WIZARD_STEPS[Math.min(Math.max(stepIdx, 0), LAST_STEP)];

export const clampStep = (stepIdx: number) => Math.min(Math.max(Math.trunc(stepIdx), 0), LAST_STEP);

const blank = (value: string) => value.trim() === '';

export const hasNamedService = (draft: OnboardingDraft) => draft.services.some((service) => !blank(service.name));

/** Whether the step's answers let the owner move on. */
export function stepValid(draft: OnboardingDraft): boolean {
  switch (stepName(draft.stepIdx)) {
    case 'Business':
      return (
        !blank(draft.businessName) &&
        !blank(draft.profession) &&
        (draft.profession !== 'other' || !blank(draft.industryDescription))
      );
    case 'Services':
      return hasNamedService(draft);
    case 'Calendar':
      return draft.calendarProvider !== 'calcom' || !blank(draft.calendarHandle);
    default:
      return true;
  }
}

export function mainButtonLabel(draft: OnboardingDraft, saving: boolean): string {
  if (saving) return 'Saving…';
  const step = stepName(draft.stepIdx);
  if (step === 'Go live') return 'Go live →';
  if (step === 'Alerts' && blank(draft.ownerAlertPhone) && blank(draft.notificationEmail)) return 'Skip for now →';
  if (step === 'Number' && blank(draft.ruvoNumber)) return 'Skip for now →';
  return 'Continue →';
}

export const mainButtonDisabled = (draft: OnboardingDraft, saving: boolean) => saving || !stepValid(draft);

/** Services without a name may be skipped, with a hint saying so. */
export const offersServicesSkip = (draft: OnboardingDraft) =>
  stepName(draft.stepIdx) === 'Services' && !hasNamedService(draft);

export const SERVICES_SKIP_HINT =
  'Add a service name to continue, or skip for now — you can add services later in Settings.';
