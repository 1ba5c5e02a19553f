import { ApprovalsScreen } from '@/components/approvals/approvals-screen';

export default function Page() {
  return <ApprovalsScreen />;
}
