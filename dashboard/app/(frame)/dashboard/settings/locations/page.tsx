import { LocationsScreen } from '@/components/business/locations-screen';

export default function Page() {
  return <LocationsScreen />;
}
