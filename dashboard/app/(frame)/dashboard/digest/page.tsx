import { DigestScreen } from '@/components/digest/digest-screen';

export default function Page() {
  return <DigestScreen />;
}
