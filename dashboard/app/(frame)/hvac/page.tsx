import type { Metadata } from 'next';
import { NicheLanding } from '@/components/landing/niche-landing';
import { AddressReadingRoute } from '@/components/address-reading-route';
import { NICHE_COPY } from '@/lib/landing/niche-copy';
import { NICHE_PAGE_META } from '@/lib/page-meta';

export const metadata: Metadata = NICHE_PAGE_META.hvac;

export default function Page() {
  return (
    <AddressReadingRoute route="hvac">
      <NicheLanding copy={NICHE_COPY.hvac} />
    </AddressReadingRoute>
  );
}
