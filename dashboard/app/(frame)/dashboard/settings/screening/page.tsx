import { ScreeningScreen } from '@/components/settings/screening/screening-screen';

export default function Page() {
  return <ScreeningScreen />;
}
