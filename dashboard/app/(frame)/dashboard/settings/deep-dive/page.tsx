import { DeepDiveScreen } from '@/components/settings/deep-dive/deep-dive-screen';

export default function Page() {
  return <DeepDiveScreen />;
}
