import type { Metadata } from 'next';
import { NicheLanding } from '@/components/landing/niche-landing';
import { AddressReadingRoute } from '@/components/address-reading-route';
import { NICHE_COPY } from '@/lib/landing/niche-copy';
import { NICHE_PAGE_META } from '@/lib/page-meta';

export const metadata: Metadata = NICHE_PAGE_META.plumbers;

export default function Page() {
  return (
    <AddressReadingRoute route="plumbers">
      <NicheLanding copy={NICHE_COPY.plumbers} />
    </AddressReadingRoute>
  );
}
