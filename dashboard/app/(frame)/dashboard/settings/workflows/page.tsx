import { WorkflowsScreen } from '@/components/settings/addons/workflows-screen';

export default function Page() {
  return <WorkflowsScreen />;
}
