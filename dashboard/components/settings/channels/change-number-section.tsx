'use client';

import { useState } from 'react';
import { useSWRConfig } from 'swr';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { Modal } from '@/components/ui/modal';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { BYO_NUMBER_PATH } from '@/lib/forms/api';
import { PHONE_HINT } from '@/lib/forms/forwarding';
import { formatPhone } from '@/lib/phone';
import { currentNumber, graceNumbers, graceUntilText, type ChannelsOverview } from '@/lib/settings/channels';
import { digitsUpTo } from '@/lib/settings/digits';
import { saveErrorToast } from '@/lib/settings/save';
import { SettingsField, SettingsInput } from '../settings-field';
import { useBusyAction } from '../use-busy-action';
import { useChannelAction } from './channel-action';

interface Available {
  phone_number: string;
  locality: string;
}

function availableNumbers(reply: unknown): Available[] {
  const list = (reply as { numbers?: unknown } | null)?.numbers;
  return (Array.isArray(list) ? list : [])
    .filter((item): item is Record<string, unknown> => typeof item === 'object' && item !== null)
    .map((item) => ({
      phone_number: typeof item.phone_number === 'string' ? item.phone_number : '',
      locality: typeof item.locality === 'string' ? item.locality : '',
    }))
    .filter((item) => item.phone_number !== '');
}

/** A new dedicated number, with the old one kept reachable for a while. One action at a time. */
export function ChangeNumberSection({
  overview,
  reload,
}: {
  overview: ChannelsOverview;
  reload: () => Promise<unknown>;
}) {
  const act = useChannelAction();
  const push = useToast();
  const { mutate } = useSWRConfig();
  const { busy, run } = useBusyAction();
  const [areaCode, setAreaCode] = useState('');
  const [results, setResults] = useState<Available[]>([]);
  const [pick, setPick] = useState<string | null>(null);
  const [confirming, setConfirming] = useState(false);
  const current = currentNumber(overview.phone_numbers);
  const reloadBoth = () => Promise.all([reload(), mutate(BYO_NUMBER_PATH)]);

  const search = () =>
    run('search', async () => {
      try {
        const found = availableNumbers(await api.searchPhoneNumbers(areaCode || undefined));
        setResults(found);
        setPick(found[0]?.phone_number ?? null);
      } catch (error) {
        push(
          saveErrorToast(error, { errorTitle: "Couldn't search numbers", errorFallback: 'Try a different area code.' }),
        );
      }
    });

  const swap = (number: string) =>
    run('swap', async () => {
      const done = await act(() => api.swapPhoneNumber(number), {
        success: (reply) => {
          const warning = (reply as { warning?: unknown } | null)?.warning;
          return {
            kind: 'success',
            title: 'Ruvo number changed',
            description: typeof warning === 'string' ? warning : undefined,
          };
        },
        errorTitle: "Couldn't change the number",
        errorFallback: 'Please try again.',
      });
      if (!done) return;
      setResults([]);
      setPick(null);
      setConfirming(false);
      await reloadBoth();
    });

  const release = (number: string) =>
    run(`release:${number}`, async () => {
      const done = await act(() => api.releasePhoneNumber(number), {
        success: () => ({
          kind: 'success',
          title: 'Old number released',
          description: `${formatPhone(number)} is no longer on this workspace.`,
        }),
        errorTitle: "Couldn't release that number",
        errorFallback: 'Please try again.',
      });
      if (done) await reloadBoth();
    });

  const taken = busy !== null;

  return (
    <SectionCard title="Change Ruvo number">
      <div data-section="change-number" className="flex flex-col gap-3">
        <p className="text-body text-ruvo-text-secondary">
          Pick a new dedicated number Ruvo answers as your business. The old one stays reachable for 7 days. Update call
          forwarding after you switch.
        </p>
        <p className="text-body text-ruvo-text">
          {current
            ? `Current Ruvo number: ${formatPhone(current.phone_number)}`
            : 'Connect a Ruvo number first, then you can change it here.'}
        </p>
        <SettingsField label="Area code" hint={PHONE_HINT}>
          <SettingsInput
            inputMode="numeric"
            placeholder="303"
            className="max-w-32"
            value={areaCode}
            onChange={(event) => setAreaCode(digitsUpTo(event.target.value, 3))}
          />
        </SettingsField>
        <div>
          <Button kind="ghost" disabled={taken} onClick={() => void search()}>
            {busy === 'search' ? 'Searching…' : 'Show available numbers'}
          </Button>
        </div>
        {results.length > 0 ? (
          <fieldset className="flex flex-col gap-2">
            <legend className="mb-1 text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">
              Choose a number
            </legend>
            {results.map((item) => (
              <label key={item.phone_number} className="flex min-h-11 items-center gap-3 text-body text-ruvo-text">
                <input
                  type="radio"
                  name="new-ruvo-number"
                  checked={pick === item.phone_number}
                  onChange={() => setPick(item.phone_number)}
                />
                {formatPhone(item.phone_number)}
                {item.locality ? <span className="text-ruvo-text-secondary">{item.locality}</span> : null}
              </label>
            ))}
          </fieldset>
        ) : null}
        {results.length > 0 ? (
          <div>
            <Button disabled={taken || pick === null} onClick={() => setConfirming(true)}>
              Use this number
            </Button>
          </div>
        ) : null}
        {graceNumbers(overview.phone_numbers).map((item) => (
          <div key={item.phone_number} className="flex flex-wrap items-center justify-between gap-2">
            <p className="text-body text-ruvo-text">
              Old number {formatPhone(item.phone_number)} stays reachable until {graceUntilText(item.grace_until)}.
            </p>
            <Button kind="ghost" disabled={taken} onClick={() => void release(item.phone_number)}>
              {busy === `release:${item.phone_number}` ? 'Releasing…' : 'Release now'}
            </Button>
          </div>
        ))}
      </div>
      <Modal open={confirming && pick !== null} onClose={() => setConfirming(false)} title="Change Ruvo number?">
        <p className="text-body text-ruvo-text-secondary">
          Ruvo will answer as {formatPhone(pick ?? '')}. Update call forwarding to this number. The previous Ruvo number
          stays reachable for 7 days, then is released.
        </p>
        <div className="mt-4 flex justify-end gap-2">
          <Button kind="ghost" disabled={taken} onClick={() => setConfirming(false)}>
            Cancel
          </Button>
          <Button disabled={taken} onClick={() => pick && void swap(pick)}>
            {busy === 'swap' ? 'Changing…' : 'Confirm change'}
          </Button>
        </div>
      </Modal>
    </SectionCard>
  );
}
