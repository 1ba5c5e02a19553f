import { Suspense } from 'react';
import { ReviewsScreen } from '@/components/reviews/reviews-screen';
import { RouteLoading } from '@/components/route-loading';

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading route="reviews" />}>
      <ReviewsScreen />
    </Suspense>
  );
}
