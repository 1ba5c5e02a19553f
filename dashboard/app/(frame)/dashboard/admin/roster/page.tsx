import { RosterScreen } from '@/components/admin/roster-screen';

export default function Page() {
  return <RosterScreen />;
}
