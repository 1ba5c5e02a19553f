import { InsightsScreen } from '@/components/insights/insights-screen';

export default function Page() {
  return <InsightsScreen />;
}
