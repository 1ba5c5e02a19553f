'use client';

import { useState } from 'react';
import useSWR from 'swr';
import { ExternalLink } from '@/components/forms/external-link';
import { SettingsField, SettingsInput } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { failureToast } from '@/lib/content/failure-toast';
import { WORDPRESS_KEY } from '@/lib/content/keys';
import { WORDPRESS_APP_PASSWORDS_HELP } from '@/lib/content/review-widget/install';
import { fetchKey } from '@/lib/fetch-key';

interface WordPressLink {
  connected?: boolean;
  site_url?: string | null;
  reviews_edit_link?: string | null;
}

/** The reviews page on WordPress: connect once, then push a draft Reviews page. */
export function WordPressTab() {
  const toast = useToast();
  const link = useSWR<WordPressLink>(WORDPRESS_KEY, fetchKey, {
    revalidateOnFocus: false,
    shouldRetryOnError: false,
  });
  const [form, setForm] = useState({ site_url: '', username: '', application_password: '' });
  const [running, setRunning] = useState(false);

  async function act(request: () => Promise<unknown>, success: string) {
    if (running) return;
    setRunning(true);
    try {
      await request();
      setForm((current) => ({ ...current, application_password: '' }));
      toast({ kind: 'success', title: success });
      void link.mutate();
    } catch (error) {
      toast(failureToast('WordPress', error));
    } finally {
      setRunning(false);
    }
  }

  const state = link.data;
  if (state?.connected) {
    const site = typeof state.site_url === 'string' && state.site_url !== '' ? state.site_url : 'WordPress';
    return (
      <div className="flex flex-col gap-3">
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
  return (
    <form
      className="flex flex-col gap-3"
      onSubmit={(event) => {
        event.preventDefault();
        void act(() => api.wordpressConnect({ ...form }), 'WordPress connected');
      }}
    >
      <p className="text-body text-ruvo-text-secondary">
        Ruvo never sees your main WordPress password. Use an Application Password — a separate code WordPress generates
        just for apps.
      </p>
      <SettingsField label="Site URL">
        <SettingsInput
          type="url"
          inputMode="url"
          autoComplete="url"
          placeholder="https://yourshop.com"
          value={form.site_url}
          onChange={(event) => setForm((current) => ({ ...current, site_url: event.target.value }))}
        />
      </SettingsField>
      <SettingsField label="WordPress username">
        <SettingsInput
          autoComplete="username"
          value={form.username}
          onChange={(event) => setForm((current) => ({ ...current, username: event.target.value }))}
        />
      </SettingsField>
      <SettingsField label="Application password">
        <SettingsInput
          type="password"
          autoComplete="off"
          value={form.application_password}
          onChange={(event) => setForm((current) => ({ ...current, application_password: event.target.value }))}
        />
      </SettingsField>
      <ExternalLink href={WORDPRESS_APP_PASSWORDS_HELP}>
        How to create an Application Password (WordPress docs)
      </ExternalLink>
      <Button type="submit" disabled={running} className="self-start">
        Connect WordPress
      </Button>
    </form>
  );
}
