import { CallsScreen } from '@/components/settings/calls/calls-screen';

export default function Page() {
  return <CallsScreen />;
}
