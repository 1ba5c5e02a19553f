'use client';

import Link from 'next/link';
import { useEffect, useMemo, useState } from 'react';
import useSWR from 'swr';
import { SettingsToggleRow } from '@/components/settings/toggle-switch';
import { Button } from '@/components/ui/button';
import { ConfirmDialog } from '@/components/ui/confirm-dialog';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { ProgressBar } from '@/components/ui/progress-bar';
import { useToast } from '@/components/ui/toast';
import { briefComplete, briefWithProfile, DEFAULT_BRIEF, type BlogBrief } from '@/lib/content/blog/brief';
import { blogMissingMessage } from '@/lib/content/blog-grounding';
import { sectionMissingInputs } from '@/lib/content/blog/grounding';
import { blogHubPart } from '@/lib/content/blog/hub';
import type { PostView } from '@/lib/content/blog/posts';
import { monthlyLimitReached, monthlyUsageLabel, monthlyUsagePercent } from '@/lib/content/blog/usage';
import { WORDPRESS_KEY } from '@/lib/content/keys';
import { fetchKey } from '@/lib/fetch-key';
import { routePath } from '@/lib/routes';
import type { BlogSectionProps } from './blog-section';
import { BlogBriefForm } from './blog-brief-form';
import { BlogPostCard } from './blog-post-card';
import { BlogPreviewDialog } from './blog-preview-dialog';
import { BlogWritingPanel } from './blog-writing-panel';
import { useBlogActions } from './use-blog-actions';

/** The site builder's section on the same screen. */
const BUILDER_SECTION = '[data-site-builder]';

const MONTHLY_TEXT =
  'Write two local-SEO drafts each month. Off by default. Nothing publishes until you approve a draft and click Publish.';
const NOTIFY_TEXT =
  'Email me when drafts are ready. Off by default. Uses your Alerts address and includes an unsubscribe link. Never sent to customers.';

/** The Website screen's blog: monthly local-SEO drafts, posts written from a brief, and each post's review. */
export default function BlogPosts({ hub, profile, onChange }: BlogSectionProps) {
  const toast = useToast();
  const wordpress = useSWR<{ connected?: unknown }>(WORDPRESS_KEY, fetchKey, {
    revalidateOnFocus: false,
    shouldRetryOnError: false,
  });
  const part = useMemo(() => blogHubPart(hub), [hub]);
  const clientId = typeof hub.client_id === 'string' ? hub.client_id : '';
  const actions = useBlogActions(clientId, onChange);

  const [briefOpen, setBriefOpen] = useState(false);
  const [brief, setBrief] = useState<BlogBrief>(DEFAULT_BRIEF);
  const [previewId, setPreviewId] = useState<string | null>(null);
  const [deleting, setDeleting] = useState<PostView | null>(null);

  // A changed shop profile fills an empty niche or city of the brief.
  useEffect(() => setBrief((current) => briefWithProfile(current, profile)), [profile]);

  const missing = sectionMissingInputs(profile, part.groundingMissing);
  const ready = missing.length === 0;
  const limitReached = monthlyLimitReached(part.monthlyUsed, part.monthlyLimit);
  const monthlyDisabled = actions.busy || !part.enabled || limitReached || !ready;
  const previewed = part.posts.find((post) => post.id === previewId) ?? null;
  const wordpressConnected = wordpress.data?.connected === true;

  function draftMonthly() {
    if (actions.busy) return;
    if (!part.enabled) {
      toast({ kind: 'error', title: 'Turn on monthly drafts first' });
      return;
    }
    if (!ready) {
      toast({ kind: 'error', title: 'Shop details needed', description: blogMissingMessage(missing) });
      return;
    }
    void actions.draftMonthly();
  }

  async function draftFromBrief() {
    if (!briefComplete(brief)) {
      toast({ kind: 'error', title: 'Missing details', description: 'Niche, city, and target keyword are required.' });
      return;
    }
    if (await actions.draftFromBrief(brief)) setBriefOpen(false);
  }

  async function confirmDelete() {
    if (!deleting) return;
    const post = deleting;
    if (await actions.remove(post)) {
      if (previewId === post.id) setPreviewId(null);
    }
    setDeleting(null);
  }

  const openBuilder = () =>
    document.querySelector(BUILDER_SECTION)?.scrollIntoView({ behavior: 'smooth', block: 'start' });

  let list;
  if (actions.monthlyRunning) {
    list = <BlogWritingPanel />;
  } else if (part.posts.length === 0) {
    list = !ready ? (
      <EmptyStateCard
        title="Tell Ruvo who you serve"
        description={blogMissingMessage(missing)}
        cta={
          <div className="flex flex-wrap justify-center gap-2">
            <Link
              href={routePath('settings-business')}
              className="ruvo-button-primary inline-flex min-h-11 items-center px-4"
            >
              Open Settings
            </Link>
            <Button kind="ghost" onClick={openBuilder}>
              Website builder
            </Button>
          </div>
        }
      />
    ) : briefOpen ? null : (
      <EmptyStateCard
        title="No drafts this month"
        description="Turn on monthly drafts, then write this month's two local-SEO posts. Nothing publishes until you approve."
        cta={
          <Button disabled={actions.busy || !part.enabled} onClick={draftMonthly}>
            Draft this month’s posts
          </Button>
        }
      />
    );
  } else {
    list = (
      <ul className="flex flex-col gap-3">
        {part.posts.map((post) => (
          <BlogPostCard
            key={post.id}
            post={post}
            onPreview={() => {
              setPreviewId(post.id);
              // The link may have been connected elsewhere on the screen since it was read.
              void wordpress.mutate();
            }}
            onDelete={() => setDeleting(post)}
          />
        ))}
      </ul>
    );
  }

  return (
    <section
      data-section="blog"
      aria-labelledby="blog-section-title"
      className="ruvo-glass flex flex-col gap-5 p-4 md:p-6"
    >
      <header className="flex flex-wrap items-start justify-between gap-3">
        <div className="flex flex-col gap-1">
          <h2 id="blog-section-title" className="ruvo-serif text-heading text-ruvo-text">
            Blog posts
          </h2>
          {part.summary ? <p className="text-body text-ruvo-text-secondary">{part.summary}</p> : null}
        </div>
        <div className="flex items-center gap-3">
          {part.cadence ? <span className="text-label text-ruvo-text-secondary">{part.cadence}</span> : null}
          <Button kind="ghost" aria-expanded={briefOpen} onClick={() => setBriefOpen((open) => !open)}>
            {briefOpen ? 'Close' : 'New post'}
          </Button>
        </div>
      </header>
      <ProgressBar
        label={monthlyUsageLabel(part.monthlyUsed, part.monthlyLimit)}
        value={monthlyUsagePercent(part.monthlyUsed, part.monthlyLimit)}
      />
      <div className="flex flex-col gap-3">
        <SettingsToggleRow
          label={MONTHLY_TEXT}
          checked={part.enabled}
          disabled={actions.busy}
          onChange={(on) => void actions.switchMonthly('monthly_blog_enabled', on)}
        />
        <SettingsToggleRow
          label={NOTIFY_TEXT}
          checked={part.notifyEmailEnabled}
          disabled={actions.busy || !part.enabled}
          onChange={(on) => void actions.switchMonthly('monthly_blog_notify_email_enabled', on)}
        />
      </div>
      <Button disabled={monthlyDisabled} onClick={draftMonthly} className="self-start">
        Draft this month’s posts
      </Button>
      {briefOpen ? (
        <BlogBriefForm
          brief={brief}
          onChange={(patch) => setBrief((current) => ({ ...current, ...patch }))}
          onSubmit={() => void draftFromBrief()}
          busy={actions.busy}
          writing={actions.briefRunning}
        />
      ) : null}
      {list}
      {/* The preview steps aside while a delete is confirmed, so one dialog holds the focus and Escape. */}
      <BlogPreviewDialog
        post={deleting ? null : previewed}
        actions={actions}
        wordpressConnected={wordpressConnected}
        onClose={() => setPreviewId(null)}
        onDelete={(post) => setDeleting(post)}
      />
      <ConfirmDialog
        open={deleting !== null}
        title="Delete this blog post?"
        description="This cannot be undone."
        confirmLabel="Delete post"
        danger
        busy={actions.busy}
        onConfirm={() => void confirmDelete()}
        onClose={() => setDeleting(null)}
      />
    </section>
  );
}
