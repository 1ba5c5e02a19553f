import { OnboardingLinksScreen } from '@/components/settings/setup-links/onboarding-links-screen';

export default function Page() {
  return <OnboardingLinksScreen />;
}
