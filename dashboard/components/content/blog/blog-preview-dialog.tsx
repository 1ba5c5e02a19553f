'use client';

import { Check } from 'lucide-react';
import { useEffect, useState } from 'react';
import { SettingsField, SettingsInput } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { Modal } from '@/components/ui/modal';
import { useToast } from '@/components/ui/toast';
import { blogHtml, blogMarkdown } from '@/lib/content/blog-export';
import { exportFileName } from '@/lib/content/blog/exports';
import { blogStatusLabel, type PostView } from '@/lib/content/blog/posts';
import { mediumDate } from '@/lib/content/medium-date';
import { saveDownload } from '@/lib/list-tools/save-download';
import { useCopyFlag } from '../use-copy-flag';
import { BlogStatusBadge } from './blog-status-badge';
import type { BlogActions } from './use-blog-actions';

type Fields = Pick<PostView, 'title' | 'slug' | 'meta_description' | 'body'>;
const fieldsOf = (post: PostView): Fields => ({
  title: post.title,
  slug: post.slug,
  meta_description: post.meta_description,
  body: post.body,
});

const TEXTAREA = 'ruvo-field w-full px-3 py-2 text-body';

/** A post in full, with its edit, review, publish and export actions. */
export function BlogPreviewDialog({
  post,
  actions,
  wordpressConnected,
  onClose,
  onDelete,
}: {
  post: PostView | null;
  actions: BlogActions;
  wordpressConnected: boolean;
  onClose: () => void;
  onDelete: (post: PostView) => void;
}) {
  const toast = useToast();
  const { copied, mark } = useCopyFlag<'md' | 'html'>();
  const [editing, setEditing] = useState(false);
  const [fields, setFields] = useState<Fields | null>(null);
  // A new copy of the post (after any refetch) refills the fields and ends editing.
  const version = post ? JSON.stringify(post) : '';
  useEffect(() => {
    setEditing(false);
    setFields(post ? fieldsOf(post) : null);
    // `version` stands for the post's content: a refetch that brings the same post changes nothing.
  }, [version]);

  if (!post) return null;
  const published = post.status === 'published';
  const busy = actions.busy;
  const guard = (action: () => unknown) => () => {
    if (!busy) void action();
  };

  async function copy(kind: 'md' | 'html') {
    const text = kind === 'md' ? blogMarkdown(post!) : blogHtml(post!);
    try {
      await navigator.clipboard.writeText(text);
      toast({ kind: 'success', title: kind === 'md' ? 'Markdown copied' : 'HTML copied' });
      mark(kind);
    } catch {
      toast({ kind: 'error', title: "Couldn't copy", description: 'Select the post body and copy it manually.' });
    }
  }

  function download(kind: 'md' | 'html') {
    const text = kind === 'md' ? blogMarkdown(post!) : blogHtml(post!);
    const type = kind === 'md' ? 'text/markdown' : 'text/html';
    saveDownload(new Blob([text], { type }), exportFileName(post!, kind));
    toast({ kind: 'success', title: kind === 'md' ? 'Markdown downloaded' : 'HTML downloaded' });
  }

  function publish() {
    if (post!.status !== 'approved') {
      toast({ kind: 'error', title: 'Approve this draft first' });
      return;
    }
    if (!wordpressConnected) {
      toast({
        kind: 'error',
        title: 'WordPress is not connected',
        description: 'Connect WordPress in Website first. Until then copy or download the HTML and Markdown.',
      });
      return;
    }
    void actions.publish(post!);
  }

  async function save() {
    if (!fields) return;
    if (await actions.save(post!, fields)) setEditing(false);
  }

  const set = (patch: Partial<Fields>) => setFields((current) => (current ? { ...current, ...patch } : current));

  return (
    <Modal
      open
      onClose={onClose}
      title={editing ? 'Edit draft' : post.title}
      description={`${blogStatusLabel(post.status)} · ${post.word_count} words`}
      panelClassName="max-w-3xl max-h-[90vh] overflow-y-auto"
    >
      <div className="flex flex-col gap-4" data-blog-preview={post.id}>
        <div className="flex items-center gap-3">
          <BlogStatusBadge status={post.status} />
          <span className="text-label text-ruvo-text-muted">{mediumDate(post.generated_at)}</span>
        </div>
        <div className="flex flex-wrap gap-2">
          {published ? null : editing ? (
            <Button disabled={busy} onClick={guard(save)}>
              Save
            </Button>
          ) : (
            <Button kind="ghost" disabled={busy} onClick={guard(() => setEditing(true))}>
              Edit
            </Button>
          )}
          {published ? null : (
            <Button kind="ghost" disabled={busy} onClick={guard(() => actions.regenerate(post))}>
              Regenerate
            </Button>
          )}
          {post.status === 'draft' ? (
            <Button disabled={busy} onClick={guard(() => actions.approve(post))}>
              Approve
            </Button>
          ) : null}
          {post.status === 'approved' ? (
            <Button disabled={busy} onClick={guard(publish)}>
              Publish
            </Button>
          ) : null}
          {(['md', 'html'] as const).map((kind) => (
            <Button key={kind} kind="ghost" onClick={() => void copy(kind)}>
              {copied === kind ? <Check aria-hidden="true" className="size-4" /> : null}
              {kind === 'md' ? 'Markdown' : 'HTML'}
            </Button>
          ))}
          <Button kind="ghost" onClick={() => download('md')}>
            .md
          </Button>
          <Button kind="ghost" onClick={() => download('html')}>
            .html
          </Button>
          <Button kind="ghost" onClick={() => onDelete(post)}>
            Delete
          </Button>
        </div>
        {post.status === 'approved' && !wordpressConnected ? (
          <p className="text-body text-ruvo-text-secondary">
            Connect WordPress in Website to publish with one click. Until then copy or download the HTML and Markdown.
          </p>
        ) : null}
        {post.wordpress_link ? <p className="break-all text-body text-ruvo-text">Live: {post.wordpress_link}</p> : null}
        {editing && fields ? (
          <div className="flex flex-col gap-4">
            <SettingsField label="Title">
              <SettingsInput value={fields.title} onChange={(event) => set({ title: event.target.value })} />
            </SettingsField>
            <SettingsField label="Slug">
              <SettingsInput value={fields.slug} onChange={(event) => set({ slug: event.target.value })} />
            </SettingsField>
            <SettingsField label="Meta description">
              <textarea
                rows={3}
                className={TEXTAREA}
                value={fields.meta_description}
                onChange={(event) => set({ meta_description: event.target.value })}
              />
            </SettingsField>
            <SettingsField label="Body">
              <textarea
                rows={16}
                className={TEXTAREA}
                value={fields.body}
                onChange={(event) => set({ body: event.target.value })}
              />
            </SettingsField>
          </div>
        ) : (
          <div
            data-blog-body=""
            className="flex flex-col gap-3 text-body text-ruvo-text-secondary [&_article]:flex [&_article]:flex-col [&_article]:gap-3 [&_h1]:hidden [&_h2]:font-semibold [&_h2]:text-heading [&_h2]:text-ruvo-text [&_h3]:font-semibold [&_h3]:text-ruvo-text [&_ul]:list-disc [&_ul]:pl-5"
            // The local rendition of the body only: every text in it is escaped, so no markup of the post runs.
            dangerouslySetInnerHTML={{ __html: blogHtml({ title: post.title, body: post.body }) }}
          />
        )}
      </div>
    </Modal>
  );
}
