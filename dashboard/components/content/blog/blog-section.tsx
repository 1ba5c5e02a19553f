'use client';
// The Website screen's blog section. Its script loads after the screen's own, which keeps it out of the page's
// first load.
import { lazy, Suspense } from 'react';
import type { ContentHub, ShopProfile } from '@/lib/content/types';
import { SectionLoading } from '../section-loading';

const BlogPosts = lazy(() => import('./blog-posts'));

export interface BlogSectionProps {
  /** The hub record as last read. */
  hub: ContentHub;
  profile: ShopProfile;
  /** Refetches the hub after a change. */
  onChange: () => void;
}

export function BlogSection(props: BlogSectionProps) {
  return (
    <Suspense fallback={<SectionLoading title="Blog posts" />}>
      <BlogPosts {...props} />
    </Suspense>
  );
}
