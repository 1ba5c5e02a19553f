import { StartScreen } from '@/components/auth/start-screen';

export default function Page() {
  return <StartScreen />;
}
