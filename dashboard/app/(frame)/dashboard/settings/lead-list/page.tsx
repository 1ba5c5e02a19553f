import { LeadListScreen } from '@/components/settings/lead-list/lead-list-screen';

export default function Page() {
  return <LeadListScreen />;
}
