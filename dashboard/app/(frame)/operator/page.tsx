import { OperatorScreen } from '@/components/operator/operator-screen';

export default function Page() {
  return <OperatorScreen />;
}
