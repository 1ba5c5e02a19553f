import { NicheScreen } from '@/components/settings/niche/niche-screen';

export default function Page() {
  return <NicheScreen />;
}
