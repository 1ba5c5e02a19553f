import { ReviewsScreen } from '@/components/reviews/reviews-screen';
import { AddressReadingRoute } from '@/components/address-reading-route';

export default function Page() {
  return (
    <AddressReadingRoute route="reviews">
      <ReviewsScreen />
    </AddressReadingRoute>
  );
}
