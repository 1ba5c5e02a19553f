import { Button } from '@/components/ui/button';
import { postExcerpt, postFacts, type PostView } from '@/lib/content/blog/posts';
import { mediumDate } from '@/lib/content/medium-date';
import { BlogStatusBadge } from './blog-status-badge';

/** One post of the list. */
export function BlogPostCard({
  post,
  onPreview,
  onDelete,
}: {
  post: PostView;
  onPreview: () => void;
  onDelete: () => void;
}) {
  return (
    <li data-blog-post={post.id} className="ruvo-glass flex flex-col gap-2 p-4">
      <div className="flex items-start justify-between gap-3">
        <h3 className="font-semibold text-ruvo-text">{post.title}</h3>
        <BlogStatusBadge status={post.status} />
      </div>
      <p className="line-clamp-2 text-body text-ruvo-text-secondary">{postExcerpt(post)}</p>
      <p className="text-label text-ruvo-text-muted">{postFacts(post, mediumDate)}</p>
      <div className="flex gap-2">
        <Button kind="ghost" onClick={onPreview}>
          Preview
        </Button>
        <Button kind="ghost" onClick={onDelete}>
          Delete
        </Button>
      </div>
    </li>
  );
}
