'use client';

import { useState, type FormEvent } from 'react';
import useSWR, { useSWRConfig } from 'swr';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { PageState } from '@/components/ui/page-state';
import { Skeleton } from '@/components/ui/skeleton';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { fetchKey } from '@/lib/fetch-key';
import { saveErrorToast, SAVING_LABEL } from '@/lib/settings/save';
import {
  SCREENING_KEY,
  SCREENING_MODES,
  screeningCheckToast,
  screeningOverview,
  type ScreeningMode,
} from '@/lib/settings/screening';
import { SETTINGS_KEY } from '@/lib/settings/types';
import { SettingsField, SettingsInput, SettingsSelect } from '../settings-field';
import { SettingsPageShell } from '../settings-page-shell';
import { SettingsToggleRow } from '../toggle-switch';
import { useBusyAction } from '../use-busy-action';

const TRY_AGAIN = 'Try again.';

const SHELL = {
  title: 'Inbound screening',
  eyebrow: 'Voice',
  subtitle: 'Blocklist, allowlist, STIR/SHAKEN flags, and a Screened calls list. Lookup is off by default.',
};

function ListLine({ text, phone, onUnblock }: { text: string; phone?: string; onUnblock?: () => void }) {
  return (
    <li className="ruvo-ledger-row flex min-h-11 items-center justify-between gap-3 py-2 text-body text-ruvo-text">
      <span className="min-w-0 break-words">{text}</span>
      {onUnblock ? (
        <Button kind="ghost" aria-label={`Unblock ${phone ?? text}`} onClick={onUnblock}>
          Unblock
        </Button>
      ) : null}
    </li>
  );
}

export function ScreeningScreen() {
  const push = useToast();
  const { mutate } = useSWRConfig();
  const read = useSWR(SCREENING_KEY, fetchKey, { revalidateOnFocus: false, shouldRetryOnError: false });
  const [phone, setPhone] = useState('');
  const blocking = useBusyAction();
  const reload = () => read.mutate();

  if (read.data === undefined) {
    if (read.error) {
      return (
        <SettingsPageShell {...SHELL}>
          <PageState
            kind="error"
            title="Couldn't load call screening"
            action={<Button onClick={() => void read.mutate()}>Try again</Button>}
          />
        </SettingsPageShell>
      );
    }
    return <Skeleton className="h-64 rounded-(--radius-lg)" />;
  }
  const overview = screeningOverview(read.data);

  const saveSetting = async (body: Record<string, unknown>, errorTitle: string) => {
    try {
      await api.patchSettings(body);
      void mutate(SETTINGS_KEY);
    } catch (error) {
      push(saveErrorToast(error, { errorTitle, errorFallback: TRY_AGAIN }));
    }
    await reload();
  };

  const block = (event: FormEvent) => {
    event.preventDefault();
    void blocking.run('block', async () => {
      try {
        await api.blockNumber(phone.trim());
        setPhone('');
        await reload();
        push({ kind: 'success', title: 'Number blocked' });
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: "Couldn't block that number", errorFallback: TRY_AGAIN }));
      }
    });
  };

  const preview = async () => {
    try {
      push(screeningCheckToast(await api.checkScreening(phone.trim())));
    } catch (error) {
      push(saveErrorToast(error, { errorTitle: "Couldn't check that number", errorFallback: TRY_AGAIN }));
    }
  };

  const unblock = async (action: () => Promise<unknown>) => {
    try {
      await action();
      await reload();
    } catch (error) {
      push(saveErrorToast(error, { errorTitle: "Couldn't unblock that number", errorFallback: TRY_AGAIN }));
    }
  };

  return (
    <SettingsPageShell {...SHELL}>
      <div data-screen="settings-screening" className="flex flex-col gap-4">
        <SectionCard title="Screening">
          <form className="flex flex-col gap-4" onSubmit={block}>
            <SettingsField
              label="Automatic screening"
              hint="Off uses only the manual blocklist. Flag keeps the call and lists it. Screen asks for a name and reason, then drops silent or robotic callers."
            >
              <SettingsSelect
                value={overview.screening_mode}
                onChange={(event) =>
                  void saveSetting({ screening_mode: event.target.value as ScreeningMode }, "Couldn't update screening")
                }
              >
                {SCREENING_MODES.map((mode) => (
                  <option key={mode.value} value={mode.value}>
                    {mode.label}
                  </option>
                ))}
              </SettingsSelect>
            </SettingsField>
            <SettingsToggleRow
              label="Twilio Lookup (line type / caller name)"
              hint="Off by default. Lookup costs money per call. Ruvo does not call Lookup unless this is on, and no Lookup client is wired yet."
              checked={overview.lookup_screening_enabled}
              onChange={() =>
                void saveSetting(
                  { lookup_screening_enabled: !overview.lookup_screening_enabled },
                  "Couldn't update Lookup",
                )
              }
            />
            <SettingsField label="Phone">
              <SettingsInput
                required
                type="tel"
                value={phone}
                onChange={(event) => setPhone(event.target.value)}
                autoComplete="off"
              />
            </SettingsField>
            <div className="flex flex-wrap gap-2">
              <Button type="submit" disabled={blocking.busy !== null} aria-busy={blocking.busy !== null || undefined}>
                {blocking.busy !== null ? SAVING_LABEL : 'Block number'}
              </Button>
              <Button kind="ghost" disabled={phone.trim() === ''} onClick={() => void preview()}>
                Preview screen
              </Button>
            </div>
          </form>
        </SectionCard>

        <SectionCard title="Screened calls">
          {overview.screened.length === 0 ? (
            <EmptyStateCard
              title="No screened calls"
              description="Spam and blocked callers land here after you turn screening on."
            />
          ) : (
            <ul>
              {overview.screened.map((entry, index) => (
                <ListLine
                  key={`${entry.id}-${index}`}
                  text={`${entry.phone} · ${entry.reason} · ${entry.action}`}
                  phone={entry.phone}
                  onUnblock={() => void unblock(() => api.unblockScreenedCall(entry.id))}
                />
              ))}
            </ul>
          )}
        </SectionCard>

        <SectionCard title="Allowlist">
          <p className="mb-3 text-label text-ruvo-text-secondary">
            Allowlisted numbers skip automatic screening. The manual blocklist still wins if you block them again.
          </p>
          {overview.allowed.length === 0 ? (
            <EmptyStateCard
              title="Allowlist is empty"
              description="Add a number you always want to reach you — it skips automatic screening."
            />
          ) : (
            <ul>
              {overview.allowed.map((entry, index) => (
                <ListLine key={`${entry.id}-${index}`} text={entry.phone} />
              ))}
            </ul>
          )}
        </SectionCard>

        <SectionCard title="Blocklist">
          {overview.blocked.length === 0 ? (
            <EmptyStateCard title="Blocklist is empty" description="Add a number here to stop it from reaching Ruvo." />
          ) : (
            <ul>
              {overview.blocked.map((entry, index) => (
                <ListLine
                  key={`${entry.id}-${index}`}
                  text={`${entry.phone} · ${entry.reason}`}
                  phone={entry.phone}
                  onUnblock={() => void unblock(() => api.unblockNumber(entry.id))}
                />
              ))}
            </ul>
          )}
        </SectionCard>
      </div>
    </SettingsPageShell>
  );
}
