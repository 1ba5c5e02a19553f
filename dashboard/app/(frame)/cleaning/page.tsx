import type { Metadata } from 'next';
import { RouteLoading } from '@/components/route-loading';
import { NICHE_PAGE_META } from '@/lib/page-meta';

export const metadata: Metadata = NICHE_PAGE_META.cleaning;

export default function Page() {
  return <RouteLoading route="cleaning" />;
}
