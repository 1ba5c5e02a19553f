import { OnboardingScreen } from '@/components/onboarding/onboarding-screen';

export default function Page() {
  return <OnboardingScreen />;
}
