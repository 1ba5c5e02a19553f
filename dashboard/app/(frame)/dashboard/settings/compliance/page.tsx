import { ComplianceScreen } from '@/components/settings/addons/compliance-screen';

export default function Page() {
  return <ComplianceScreen />;
}
