import { UtilityCisScreen } from '@/components/settings/utility-cis/utility-cis-screen';

export default function Page() {
  return <UtilityCisScreen />;
}
