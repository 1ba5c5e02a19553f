import { cn } from '@/lib/cn';
import { blogStatusLabel } from '@/lib/content/blog/posts';
import type { BlogPostStatus } from '@/lib/content/types';

const TONES: Readonly<Record<BlogPostStatus, string>> = {
  draft: 'border-ruvo-border-bright text-ruvo-text-secondary',
  approved: 'border-ruvo-brass text-ruvo-brass',
  published: 'border-ruvo-ok text-ruvo-ok',
};

export function BlogStatusBadge({ status }: { status: BlogPostStatus }) {
  return (
    <span
      data-status={status}
      className={cn('inline-flex min-h-7 shrink-0 items-center rounded-full border px-3 text-label', TONES[status])}
    >
      {blogStatusLabel(status)}
    </span>
  );
}
