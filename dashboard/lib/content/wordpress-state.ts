// What the publishing panel says and offers for a WordPress link.

import type { WordPressLink } from './types';

export type WordPressAction = 'publish-live' | 'push' | 'disconnect';

export interface WordPressView {
  state: 'draft' | 'live' | 'connected' | 'disconnected';
  message: string;
  links: { label: 'Edit in WordPress' | 'Preview'; href: string }[];
  buttons: { action: WordPressAction; label: string }[];
}

const DISCONNECT = { action: 'disconnect', label: 'Disconnect' } as const;

export function wordpressView(link: WordPressLink): WordPressView {
  if (!link.connected) return { state: 'disconnected', message: '', links: [], buttons: [] };
  const edit = link.edit_link ? [{ label: 'Edit in WordPress' as const, href: link.edit_link }] : [];
  if (link.status === 'draft') {
    return {
      state: 'draft',
      message: `Draft is on WordPress${link.site_url ? ` at ${link.site_url}` : ''}. It is not public until you publish live.`,
      links: [...edit, ...(link.preview_link ? [{ label: 'Preview' as const, href: link.preview_link }] : [])],
      buttons: [
        { action: 'publish-live', label: 'Publish live' },
        { action: 'push', label: 'Update draft' },
        DISCONNECT,
      ],
    };
  }
  if (link.status === 'publish') {
    return {
      state: 'live',
      message: 'This page is live on WordPress. Re-pushing updates the same page instead of creating a duplicate.',
      links: edit,
      buttons: [{ action: 'push', label: 'Update page' }, DISCONNECT],
    };
  }
  return {
    state: 'connected',
    message: `Connected to ${link.site_url || 'WordPress'} as ${link.username ?? ''}. Push creates a draft — nothing goes live until you say so.`,
    links: [],
    buttons: [{ action: 'push', label: 'Push as draft' }, DISCONNECT],
  };
}

/** The toast title of each action's success. */
export const WORDPRESS_DONE: Record<WordPressAction | 'connect', string> = {
  connect: 'WordPress connected',
  push: 'Draft pushed to WordPress',
  'publish-live': 'Published live',
  disconnect: 'WordPress disconnected',
};

export const WORDPRESS_FAILED = 'WordPress request failed.';
