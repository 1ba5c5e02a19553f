import { CampaignsScreen } from '@/components/campaigns/campaigns-screen';
import { AddressReadingRoute } from '@/components/address-reading-route';

export default function Page() {
  return (
    <AddressReadingRoute route="campaigns">
      <CampaignsScreen />
    </AddressReadingRoute>
  );
}
