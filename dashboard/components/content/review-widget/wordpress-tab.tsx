'use client';

import { useState } from 'react';
import useSWR from 'swr';
import { ExternalLink } from '@/components/forms/external-link';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { failureToast } from '@/lib/content/failure-toast';
import { WORDPRESS_KEY } from '@/lib/content/keys';
import type { WordPressLink } from '@/lib/content/types';
import { fetchKey } from '@/lib/fetch-key';
import { WordPressConnectForm, type WordPressConnectValues } from '../wordpress/wordpress-connect-form';

/** The reviews page on WordPress: connect once, then push a draft Reviews page. */
export function WordPressTab() {
  const toast = useToast();
  const link = useSWR<WordPressLink>(WORDPRESS_KEY, fetchKey, {
    revalidateOnFocus: false,
    shouldRetryOnError: false,
  });
  const [running, setRunning] = useState(false);

  /** Runs one WordPress request at a time; resolves whether it went through. */
  async function act(request: () => Promise<unknown>, success: string): Promise<boolean> {
    if (running) return false;
    setRunning(true);
    try {
      await request();
      toast({ kind: 'success', title: success });
      void link.mutate();
      return true;
    } catch (error) {
      toast(failureToast('WordPress', error));
      return false;
    } finally {
      setRunning(false);
    }
  }

  const state = link.data;
  if (!state?.connected) {
    return (
      <WordPressConnectForm
        busy={running}
        onConnect={(values: WordPressConnectValues) =>
          act(() => api.wordpressConnect({ ...values }), 'WordPress connected')
        }
      />
    );
  }
  const site = typeof state.site_url === 'string' && state.site_url !== '' ? state.site_url : 'WordPress';
  return (
    <div className="flex flex-col gap-3" data-widget-wordpress="">
      <p className="text-body text-ruvo-text">Connected to {site}.</p>
      <div className="flex flex-wrap items-center gap-3">
        <Button
          disabled={running}
          onClick={() => void act(() => api.wordpressPushReviews(), 'Reviews draft added to WordPress')}
        >
          Add reviews to WordPress
        </Button>
        {state.reviews_edit_link ? (
          <ExternalLink href={state.reviews_edit_link}>Open the WordPress draft</ExternalLink>
        ) : null}
      </div>
    </div>
  );
}
