import { LiveConsoleScreen } from '@/components/live/live-console-screen';
import { AddressReadingRoute } from '@/components/address-reading-route';

export const dynamicParams = false;

export function generateStaticParams() {
  return [{ id: '_' }];
}

export default function Page() {
  return (
    <AddressReadingRoute route="live">
      <LiveConsoleScreen />
    </AddressReadingRoute>
  );
}
