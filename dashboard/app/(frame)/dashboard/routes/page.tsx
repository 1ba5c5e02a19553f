import { RoutesScreen } from '@/components/routes/routes-screen';

export default function Page() {
  return <RoutesScreen />;
}
