'use client';

import { useState } from 'react';
import { Button } from '@/components/ui/button';
import { Disclosure } from '@/components/ui/disclosure';
import { shareLetter } from '@/lib/settings/ticketing';
import type { TicketingProvider } from '@/lib/settings/ticketing-providers';
import { SettingsField, SettingsInput } from '../settings-field';

/** The shop name the preview is written for; the service fills in the real one. */
const PREVIEW_SHOP = 'your shop';

/** E-mailing the numbered set-up steps (never the keys) to the business's IT person, with a preview. */
export function ShareSteps({
  provider,
  busy,
  onShare,
}: {
  provider: TicketingProvider;
  busy: boolean;
  onShare(address: string): void;
}) {
  const [address, setAddress] = useState('');
  return (
    <section className="flex flex-col gap-3 border-t border-ruvo-border pt-4" aria-labelledby="share-steps-heading">
      <h3 id="share-steps-heading" className="text-body font-semibold text-ruvo-text">
        Send these steps to my IT person
      </h3>
      <p className="text-label text-ruvo-text-secondary">We email the numbered steps. We never include keys.</p>
      <SettingsField label="IT person's email">
        <SettingsInput
          type="email"
          value={address}
          placeholder="it@yourshop.com"
          autoComplete="off"
          onChange={(event) => setAddress(event.target.value)}
        />
      </SettingsField>
      <Button
        kind="ghost"
        className="self-start"
        disabled={busy || address.trim() === ''}
        onClick={() => onShare(address.trim())}
      >
        Email the steps
      </Button>
      <Disclosure summary="Preview the email">
        <pre data-letter className="font-mono text-label whitespace-pre-wrap text-ruvo-text-secondary">
          {shareLetter(provider, PREVIEW_SHOP)}
        </pre>
      </Disclosure>
    </section>
  );
}
