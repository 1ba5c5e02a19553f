import { Suspense } from 'react';
import { ReviewScreen } from '@/components/portal/review-screen';
import { PublicPagePlaceholder } from '@/components/portal/public-page';

export default function Page() {
  return (
    <Suspense fallback={<PublicPagePlaceholder screen="review" />}>
      <ReviewScreen />
    </Suspense>
  );
}
