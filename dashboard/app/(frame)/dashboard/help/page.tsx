import { HelpScreen } from '@/components/help/help-screen';
import { AddressReadingRoute } from '@/components/address-reading-route';

export default function Page() {
  return (
    <AddressReadingRoute route="help">
      <HelpScreen />
    </AddressReadingRoute>
  );
}
