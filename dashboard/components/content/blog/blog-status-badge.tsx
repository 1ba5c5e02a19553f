import { cn } from '@/lib/cn';
import { blogStatusLabel, type BlogStatus } from '@/lib/content/blog/posts';

const TONES: Readonly<Record<BlogStatus, string>> = {
  draft: 'border-ruvo-border-bright text-ruvo-text-secondary',
  approved: 'border-ruvo-brass text-ruvo-brass',
  published: 'border-ruvo-ok text-ruvo-ok',
};

export function BlogStatusBadge({ status }: { status: BlogStatus }) {
  return (
    <span
      data-status={status}
      className={cn('inline-flex min-h-7 shrink-0 items-center rounded-full border px-3 text-label', TONES[status])}
    >
      {blogStatusLabel(status)}
    </span>
  );
}
