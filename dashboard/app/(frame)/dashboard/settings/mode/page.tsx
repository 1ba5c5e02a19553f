import { ModeScreen } from '@/components/settings/mode/mode-screen';

export default function Page() {
  return <ModeScreen />;
}
