import { TextingScreen } from '@/components/settings/texting/texting-screen';

export default function Page() {
  return <TextingScreen />;
}
