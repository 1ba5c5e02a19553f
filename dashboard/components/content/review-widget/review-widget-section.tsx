'use client';
// The Website screen's review widget section. Its script loads after the screen's own, which keeps it out of the
// page's first load.
import { lazy, Suspense } from 'react';
import type { ContentHub, ShopProfile } from '@/lib/content/types';
import { SectionLoading } from '../section-loading';

const ReviewWidgetBody = lazy(() => import('./review-widget-body'));

export interface ReviewWidgetSectionProps {
  /** The hub record as last read. */
  hub: ContentHub;
  profile: ShopProfile;
  /** Refetches the hub after a change. */
  onChange: () => void;
}

export function ReviewWidgetSection(props: ReviewWidgetSectionProps) {
  return (
    <Suspense fallback={<SectionLoading title="Review widget" />}>
      <ReviewWidgetBody {...props} />
    </Suspense>
  );
}
