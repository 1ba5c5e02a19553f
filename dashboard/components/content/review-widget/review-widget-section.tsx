// The Website screen's review widget section.
import type { ContentHub, ShopProfile } from '@/lib/content/types';

export interface ReviewWidgetSectionProps {
  /** The hub record as last read. */
  hub: ContentHub;
  profile: ShopProfile;
  /** Refetches the hub after a change. */
  onChange: () => void;
}

export function ReviewWidgetSection(_props: ReviewWidgetSectionProps) {
  return null;
}
