import type { ReactNode } from 'react';
import { postAvatar, postCta, postDate, postStatusLabel, postTitle } from '@/lib/reviews/rules';
import type { WeeklyGooglePost } from '@/lib/reviews/types';

/** A weekly post drawn the way the Google listing shows it, with the footer the screen gives it. */
export function GooglePostCard({
  post,
  businessName,
  text,
  footer,
}: {
  post: WeeklyGooglePost;
  businessName: string | undefined;
  /** The text shown: the local edit when there is one. */
  text: string;
  footer: ReactNode;
}) {
  return (
    <article className="ruvo-glass flex flex-col gap-2 p-4" data-google-post={post.id} data-status={post.status}>
      <header className="flex items-center gap-3">
        <span
          aria-hidden="true"
          className="flex size-10 shrink-0 items-center justify-center rounded-full bg-ruvo-surface-2 font-semibold text-ruvo-text"
          data-avatar
        >
          {postAvatar(businessName, post)}
        </span>
        <span className="flex min-w-0 flex-1 flex-col">
          <span className="truncate text-body font-semibold text-ruvo-text">{postTitle(businessName, post)}</span>
          <span className="text-label text-ruvo-text-secondary" data-post-date>
            Google Business Profile · {postDate(post)}
          </span>
        </span>
        <span className="text-label font-medium text-ruvo-brass" data-post-status>
          {postStatusLabel(post.status)}
        </span>
      </header>
      <p className="ruvo-eyebrow">What’s New</p>
      {post.topic ? <p className="text-body italic text-ruvo-text-secondary">{post.topic}</p> : null}
      <p className="text-body text-ruvo-text" data-post-text>
        {text || 'No copy yet.'}
      </p>
      {post.error_message ? <p className="text-body text-ruvo-crit">{post.error_message}</p> : null}
      <div className="flex items-center gap-3">
        <span className="rounded-full border border-ruvo-border px-3 py-1 text-label text-ruvo-text" data-cta>
          {postCta(post.cta)}
        </span>
        <span className="text-label text-ruvo-text-muted">{post.word_count ?? 0} words</span>
      </div>
      {footer}
    </article>
  );
}
