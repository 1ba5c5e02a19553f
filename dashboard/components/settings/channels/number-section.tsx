'use client';

import { useState } from 'react';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { api } from '@/lib/api';
import { formatPhone } from '@/lib/phone';
import { a2pPill, currentNumber, statusPill, type ChannelsOverview } from '@/lib/settings/channels';
import { digitsUpTo } from '@/lib/settings/digits';
import { SettingsField, SettingsInput } from '../settings-field';
import { useBusyAction } from '../use-busy-action';
import { useChannelAction } from './channel-action';
import { CopyRow, Pill } from './copy-row';

/** The dedicated number Ruvo answers and texts from, or the way to get one. */
export function NumberSection({ overview, reload }: { overview: ChannelsOverview; reload: () => Promise<unknown> }) {
  const act = useChannelAction();
  const { busy, run } = useBusyAction();
  const [areaCode, setAreaCode] = useState('');
  const current = currentNumber(overview.phone_numbers);

  const sendTest = () =>
    run('test', () =>
      act(() => api.testChannel('sms'), {
        success: () => ({
          kind: 'success',
          title: 'Test SMS queued',
          description: 'Check the owner alert phone in Notifications settings.',
        }),
        errorTitle: 'Test failed',
        errorFallback: "Couldn't send a test SMS.",
      }),
    );

  const connect = () =>
    run('connect', async () => {
      const done = await act(() => api.provisionPhone(areaCode || undefined, 'US'), {
        success: (reply) => {
          const number = (reply as { phone_number?: unknown } | null)?.phone_number;
          return {
            kind: 'success',
            title: 'Number connected',
            description: `${formatPhone(typeof number === 'string' ? number : '')} is ready for SMS and voice.`,
          };
        },
        errorTitle: "Couldn't connect a number",
        errorFallback: 'Twilio may be unavailable — try again shortly.',
      });
      if (done) await reload();
    });

  return (
    <SectionCard title="Text & call number">
      <p className="-mt-2 mb-3 text-label text-ruvo-text-muted">SMS · Voice</p>
      {current ? (
        <div className="flex flex-col gap-3">
          <CopyRow
            label="Your Ruvo number"
            value={formatPhone(current.phone_number)}
            copyValue={current.phone_number}
          />
          <div className="flex flex-wrap gap-2">
            <Pill>{statusPill(current.status)}</Pill>
            <Pill>{a2pPill(current.a2p_status)}</Pill>
          </div>
          <div>
            <Button kind="ghost" disabled={busy !== null} onClick={() => void sendTest()}>
              Send test SMS
            </Button>
          </div>
          <p className="text-body text-ruvo-text-secondary">
            Calls and texts to this number are answered by Ruvo as your business. Keep advertising your existing number
            — forward missed calls here to let Ruvo catch them.
          </p>
        </div>
      ) : overview.self_service_phone ? (
        <div className="flex flex-col gap-3">
          <p className="text-body text-ruvo-text-secondary">
            Connect a dedicated number Ruvo answers as your business. Optional area code picks a local number when
            available.
          </p>
          <SettingsField label="Area code (optional)" hint="US 3-digit, e.g. 303">
            <SettingsInput
              inputMode="numeric"
              className="max-w-32"
              value={areaCode}
              onChange={(event) => setAreaCode(digitsUpTo(event.target.value, 3))}
            />
          </SettingsField>
          <div>
            <Button disabled={busy !== null} onClick={() => void connect()}>
              {busy === 'connect' ? 'Connecting…' : 'Connect a number'}
            </Button>
          </div>
        </div>
      ) : (
        <p className="text-body text-ruvo-text-secondary">
          Ruvo provisions a dedicated number for your business during onboarding. It’ll appear here once it’s ready — no
          action needed from you.
        </p>
      )}
    </SectionCard>
  );
}
