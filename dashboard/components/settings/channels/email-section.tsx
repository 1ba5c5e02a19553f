'use client';

import { useState } from 'react';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { api } from '@/lib/api';
import {
  canAddDomain,
  isVerifiedReply,
  VERIFICATION_PILLS,
  type ChannelsOverview,
  type EmailIdentity,
} from '@/lib/settings/channels';
import { SettingsField, SettingsInput } from '../settings-field';
import { useBusyAction } from '../use-busy-action';
import { useChannelAction } from './channel-action';
import { CopyRow, Pill } from './copy-row';

function Identity({ identity, reload }: { identity: EmailIdentity; reload: () => Promise<unknown> }) {
  const act = useChannelAction();
  const { busy, run } = useBusyAction();
  const verified = identity.verification_status === 'verified';

  const sendTest = () =>
    run('test', () =>
      act(() => api.testChannel('email'), {
        success: () => ({
          kind: 'success',
          title: 'Test email queued',
          description: 'Check the notification email in Notifications settings.',
        }),
        errorTitle: 'Test failed',
        errorFallback: "Couldn't send a test email.",
      }),
    );

  const verify = () =>
    run('verify', async () => {
      const done = await act(() => api.verifyEmailDomain(identity.domain), {
        success: (reply) => {
          if (isVerifiedReply(reply)) {
            const from = (reply as { from_address?: unknown }).from_address;
            return {
              kind: 'success',
              title: 'Domain verified',
              description: `Ruvo now sends email as ${typeof from === 'string' && from ? from : identity.from_address}.`,
            };
          }
          return {
            kind: 'info',
            title: 'Still pending',
            description: 'DNS changes can take up to 48 hours to propagate. Try again shortly.',
          };
        },
        errorTitle: 'Verification check failed',
        errorFallback: 'Please try again.',
      });
      if (done) await reload();
    });

  return (
    <div className="flex flex-col gap-3">
      <CopyRow label="Sends as" value={identity.from_address || identity.domain} />
      <div>
        <Pill>{VERIFICATION_PILLS[identity.verification_status]}</Pill>
      </div>
      {verified ? (
        <>
          <p className="text-body text-ruvo-text-secondary">
            Verified. Ruvo sends email as your own domain — replies land in your inbox and messages skip the spam
            folder.
          </p>
          <div>
            <Button kind="ghost" disabled={busy !== null} onClick={() => void sendTest()}>
              Send test email
            </Button>
          </div>
        </>
      ) : (
        <>
          <p className="text-body text-ruvo-text-secondary">
            Add these records at your domain registrar (GoDaddy, Namecheap, Cloudflare, etc.), then tap Check
            verification. Changes can take up to 48 hours to propagate.
          </p>
          {identity.dns_records.length === 0 ? (
            <p className="text-body text-ruvo-text-secondary">
              No DNS records to show yet — they’ll appear once the domain is registered.
            </p>
          ) : (
            identity.dns_records.map((record, index) => (
              <div key={index} className="ruvo-ledger flex flex-col gap-2 p-3">
                <div className="flex flex-wrap items-center gap-2">
                  <span className="text-body font-semibold text-ruvo-text">{record.type}</span>
                  {record.status ? <Pill>{record.status}</Pill> : null}
                </div>
                {record.name ? <CopyRow label="Name / host" value={record.name} /> : null}
                {record.value ? <CopyRow label="Value" value={record.value} /> : null}
              </div>
            ))
          )}
          <div>
            <Button disabled={busy !== null} onClick={() => void verify()}>
              {busy === 'verify' ? 'Checking…' : 'Check verification'}
            </Button>
          </div>
        </>
      )}
    </div>
  );
}

function AddDomain({ reload }: { reload: () => Promise<unknown> }) {
  const act = useChannelAction();
  const { busy, run } = useBusyAction();
  const [domain, setDomain] = useState('');
  const [fromName, setFromName] = useState('');
  const add = () =>
    run('add', async () => {
      const done = await act(() => api.provisionEmailDomain(domain.trim(), fromName.trim() || undefined), {
        success: () => ({
          kind: 'success',
          title: 'Domain added',
          description: 'Publish the DNS records below, then verify.',
        }),
        errorTitle: "Couldn't add that domain",
        errorFallback: 'Please try again.',
      });
      if (done) await reload();
    });
  return (
    <form
      className="flex flex-col gap-3"
      onSubmit={(event) => {
        event.preventDefault();
        void add();
      }}
    >
      <p className="text-body text-ruvo-text-secondary">
        Send email from your own domain so customers recognise you and your messages don’t land in spam. Enter the
        domain you send from — we’ll generate the DNS records to publish.
      </p>
      <SettingsField label="Your domain" hint="Just the domain, like brightpipes.com — not a full email address.">
        <SettingsInput required maxLength={255} value={domain} onChange={(event) => setDomain(event.target.value)} />
      </SettingsField>
      <SettingsField label="From name (optional)" hint="The name customers see as the sender, like your shop’s name.">
        <SettingsInput maxLength={255} value={fromName} onChange={(event) => setFromName(event.target.value)} />
      </SettingsField>
      <div>
        <Button type="submit" disabled={busy !== null || !canAddDomain(domain)}>
          {busy === 'add' ? 'Adding…' : 'Add domain'}
        </Button>
      </div>
    </form>
  );
}

/** The domain Ruvo sends e-mail from: its records and verification, or the way to add one. */
export function EmailSection({ overview, reload }: { overview: ChannelsOverview; reload: () => Promise<unknown> }) {
  const identity = overview.email_identities[0];
  return (
    <SectionCard title="Email sending domain">
      <p className="-mt-2 mb-3 text-label text-ruvo-text-muted">Outbound email</p>
      {identity ? (
        <Identity identity={identity} reload={reload} />
      ) : overview.self_service_email ? (
        <AddDomain reload={reload} />
      ) : (
        <p className="text-body text-ruvo-text-secondary">
          Your email sending domain is set up by the Ruvo team during onboarding. It’ll appear here once it’s ready.
        </p>
      )}
    </SectionCard>
  );
}
