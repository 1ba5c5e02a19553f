import { RouteLoading } from '@/components/route-loading';

export default function Page() {
  return <RouteLoading route="settings-sales" />;
}
