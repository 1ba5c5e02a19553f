import type { Metadata } from 'next';
import { Suspense } from 'react';
import { NicheLanding } from '@/components/landing/niche-landing';
import { RouteLoading } from '@/components/route-loading';
import { NICHE_COPY } from '@/lib/landing/niche-copy';
import { NICHE_PAGE_META } from '@/lib/page-meta';

export const metadata: Metadata = NICHE_PAGE_META.hvac;

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading route="hvac" />}>
      <NicheLanding copy={NICHE_COPY.hvac} />
    </Suspense>
  );
}
