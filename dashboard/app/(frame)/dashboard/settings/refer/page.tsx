import { ReferScreen } from '@/components/settings/refer/refer-screen';

export default function Page() {
  return <ReferScreen />;
}
