import { ReputationScreen } from '@/components/settings/addons/reputation-screen';

export default function Page() {
  return <ReputationScreen />;
}
