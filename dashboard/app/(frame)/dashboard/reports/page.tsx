import { ReportsScreen } from '@/components/reports/reports-screen';

export default function Page() {
  return <ReportsScreen />;
}
