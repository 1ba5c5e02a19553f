import type { OnboardingDraft } from '@/lib/onboarding/draft';
import type { DraftChange } from './use-onboarding-draft';

export interface StepProps {
  draft: OnboardingDraft;
  update: (change: DraftChange) => void;
}
