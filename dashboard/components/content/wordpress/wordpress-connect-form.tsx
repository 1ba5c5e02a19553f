'use client';

import { useState, type FormEvent } from 'react';
import { ExternalLink } from '@/components/forms/external-link';
import { SettingsField, SettingsInput } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';

export const APPLICATION_PASSWORDS_HELP = 'https://wordpress.org/documentation/article/application-passwords/';

export interface WordPressConnectValues {
  site_url: string;
  username: string;
  application_password: string;
}

export interface WordPressConnectFormProps {
  busy: boolean;
  /** Sends the values as typed; resolves true when the connection was made. */
  onConnect: (values: WordPressConnectValues) => Promise<boolean>;
}

/** Connecting a WordPress site with an application password, which is sent once and never kept here. */
export function WordPressConnectForm({ busy, onConnect }: WordPressConnectFormProps) {
  const [siteUrl, setSiteUrl] = useState('');
  const [username, setUsername] = useState('');
  const [password, setPassword] = useState('');

  async function submit(event: FormEvent<HTMLFormElement>) {
    event.preventDefault();
    if (busy) return;
    const connected = await onConnect({ site_url: siteUrl, username, application_password: password });
    if (connected) setPassword('');
  }

  return (
    <form className="flex flex-col gap-3" onSubmit={(event) => void submit(event)} data-wordpress-connect="">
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
          value={siteUrl}
          onChange={(event) => setSiteUrl(event.currentTarget.value)}
        />
      </SettingsField>
      <SettingsField label="WordPress username">
        <SettingsInput
          autoComplete="username"
          value={username}
          onChange={(event) => setUsername(event.currentTarget.value)}
        />
      </SettingsField>
      <SettingsField label="Application password">
        <SettingsInput
          type="password"
          autoComplete="off"
          value={password}
          onChange={(event) => setPassword(event.currentTarget.value)}
        />
      </SettingsField>
      <ExternalLink href={APPLICATION_PASSWORDS_HELP}>
        How to create an Application Password (WordPress docs)
      </ExternalLink>
      <Button type="submit" className="self-start" disabled={busy}>
        Connect WordPress
      </Button>
    </form>
  );
}
