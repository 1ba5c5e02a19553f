import { CallsScreen } from '@/components/calls/calls-screen';

export default function Page() {
  return <CallsScreen />;
}
