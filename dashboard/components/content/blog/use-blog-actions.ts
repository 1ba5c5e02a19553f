'use client';
// The blog's requests. One busy flag covers the whole section: while any of them runs, the others are ignored.
import { useSWRConfig } from 'swr';
import { useBusyAction } from '@/components/settings/use-busy-action';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import type { BlogBrief } from '@/lib/content/blog/brief';
import { draftedTitle, generatedCount, type PostView } from '@/lib/content/blog/posts';
import { failureToast } from '@/lib/content/failure-toast';
import { SETTINGS_KEY } from '@/lib/settings/types';

export type MonthlyKey = 'monthly_blog_enabled' | 'monthly_blog_notify_email_enabled';

export function useBlogActions(clientId: string, refetchHub: () => void) {
  const toast = useToast();
  const { mutate } = useSWRConfig();
  const { busy, run } = useBusyAction();
  const refetch = refetchHub;

  /** Runs `request` under the busy flag; resolves whether it went through. */
  const attempt = (slot: string, request: () => Promise<void>, failure: string) => {
    let ok = false;
    return run(slot, async () => {
      try {
        await request();
        ok = true;
      } catch (error) {
        toast(failureToast(failure, error));
      }
    }).then(() => ok);
  };

  return {
    busy: busy !== null,
    monthlyRunning: busy === 'monthly',
    briefRunning: busy === 'brief',

    switchMonthly: (key: MonthlyKey, on: boolean) =>
      attempt(
        'switch',
        async () => {
          await api.patchSettings({ [key]: on });
          toast({ kind: 'success', title: on ? 'Turned on' : 'Turned off' });
          refetch();
          void mutate(SETTINGS_KEY);
        },
        "Couldn't save setting",
      ),

    draftMonthly: () =>
      attempt(
        'monthly',
        async () => {
          const generated = generatedCount(await api.generateMonthlyBlogPosts());
          toast(
            generated > 0
              ? {
                  kind: 'success',
                  title: draftedTitle(generated),
                  description: 'Preview, edit, then approve. Nothing publishes until you click Publish.',
                }
              : { kind: 'info', title: "Already at this month's limit" },
          );
          refetch();
        },
        "Couldn't draft this month's posts",
      ),

    draftFromBrief: (brief: BlogBrief) =>
      attempt(
        'brief',
        async () => {
          await api.generateBlogPost({ ...brief });
          toast({ kind: 'success', title: 'Blog post drafted' });
          refetch();
        },
        'Generation failed',
      ),

    save: (post: PostView, fields: Pick<PostView, 'title' | 'slug' | 'meta_description' | 'body'>) =>
      attempt(
        'save',
        async () => {
          await api.updateBlogPost(post.id, { ...fields });
          toast({ kind: 'success', title: 'Draft saved' });
          refetch();
        },
        "Couldn't save",
      ),

    regenerate: (post: PostView) =>
      attempt(
        'regenerate',
        async () => {
          await api.regenerateBlogPost(post.id);
          toast({ kind: 'success', title: 'Draft rewritten' });
          refetch();
        },
        "Couldn't regenerate",
      ),

    approve: (post: PostView) =>
      attempt(
        'approve',
        async () => {
          await api.approveBlogPost(post.id);
          toast({ kind: 'success', title: 'Draft approved' });
          refetch();
        },
        "Couldn't approve",
      ),

    publish: (post: PostView) =>
      attempt(
        'publish',
        async () => {
          const reply = await api.publishBlogPost<{ wordpress_link?: unknown }>(post.id);
          const link = typeof reply?.wordpress_link === 'string' ? reply.wordpress_link : '';
          toast({ kind: 'success', title: 'Published to WordPress', ...(link ? { description: link } : {}) });
          refetch();
        },
        "Couldn't publish",
      ),

    remove: (post: PostView) =>
      attempt(
        'delete',
        async () => {
          await api.deleteBlogPost(post.client_id || clientId, post.id);
          toast({ kind: 'info', title: 'Post deleted' });
          refetch();
        },
        "Couldn't delete",
      ),
  };
}

export type BlogActions = ReturnType<typeof useBlogActions>;
