// The Website screen's blog section.
import type { ContentHub, ShopProfile } from '@/lib/content/types';

export interface BlogSectionProps {
  /** The hub record as last read. */
  hub: ContentHub;
  profile: ShopProfile;
  /** Refetches the hub after a change. */
  onChange: () => void;
}

export function BlogSection(_props: BlogSectionProps) {
  return null;
}
