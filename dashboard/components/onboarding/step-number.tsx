'use client';

import { useEffect, useRef, useState } from 'react';
import { ByoNumberCard } from '@/components/forms/byo-number-card';
import { SettingsField, SettingsInput } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import { TEXTING_NOTE } from '@/lib/forms/forwarding';
import { formatPhone as formatNumber } from '@/lib/phone';
import {
  areaCodeInput,
  placeLabel,
  provisionedNumber,
  readAvailableNumbers,
  suggestedAreaCode,
  type AvailableNumber,
} from '@/lib/onboarding/number';
import type { StepProps } from './step-props';
import { StepHeading } from './wizard-frame';

export function StepNumber({ draft, update }: StepProps) {
  const push = useToast();
  const suggestion = suggestedAreaCode(draft.businessPhone);
  const [typed, setTyped] = useState<string | null>(null);
  const areaCode = typed ?? suggestion;
  const [numbers, setNumbers] = useState<AvailableNumber[]>([]);
  const [searching, setSearching] = useState(false);
  const [provisioning, setProvisioning] = useState<string | null>(null);
  const held = draft.ruvoNumber.trim();
  const [forwarding, setForwarding] = useState(held !== '');
  const searchedOnce = useRef(false);

  const search = async (code: string) => {
    if (searching) return;
    setSearching(true);
    try {
      const found = readAvailableNumbers(await api.availablePhoneNumbers(code || undefined));
      setNumbers(found);
      if (found.length === 0) {
        push({
          kind: 'info',
          title: 'No numbers in that area code',
          description: 'Try a nearby city code, or skip and forward your existing line.',
        });
      }
    } catch (error) {
      push({
        kind: 'error',
        title: "Couldn't list numbers",
        description: apiMessageOr(error, "Phone search isn't available in this environment yet."),
      });
    } finally {
      setSearching(false);
    }
  };

  useEffect(() => {
    if (searchedOnce.current || held !== '' || areaCode.length !== 3) return;
    searchedOnce.current = true;
    void search(areaCode);
    // Once, for the code the step opened with or the first full code typed.
  }, [areaCode, held]);

  const pick = async (entry: AvailableNumber) => {
    if (held !== '' || provisioning !== null) return;
    setProvisioning(entry.phone_number);
    try {
      const reply = await api.provisionPhone(areaCode || undefined, 'US', entry.phone_number);
      const number = provisionedNumber(reply, entry.phone_number);
      update({ ruvoNumber: number });
      setForwarding(true);
      push({
        kind: 'success',
        title: 'Ruvo number ready',
        description: `${formatNumber(number)} is assigned in watch-first mode. No live texts go out until you go live.`,
      });
    } catch (error) {
      push({
        kind: 'error',
        title: "Couldn't get that number",
        description: apiMessageOr(error, 'Pick another number from the list.'),
      });
    } finally {
      setProvisioning(null);
    }
  };

  return (
    <div className="flex flex-col gap-5">
      <StepHeading
        title="Your Ruvo number"
        kicker="Pick a local number for missed calls. Then forward the line customers already know."
      />
      <p className="text-label text-ruvo-text-secondary">{TEXTING_NOTE}</p>
      {held ? (
        <p data-ruvo-number="" className="text-body text-ruvo-text">
          Ruvo number: {formatNumber(held)}
        </p>
      ) : null}
      <div className="flex items-end gap-3">
        <SettingsField label="Area code">
          <SettingsInput
            inputMode="numeric"
            placeholder={suggestion || '415'}
            value={areaCode}
            onChange={(event) => setTyped(areaCodeInput(event.target.value))}
            className="w-28"
          />
        </SettingsField>
        <Button kind="ghost" disabled={searching} onClick={() => void search(areaCode)}>
          {searching ? 'Searching…' : 'Find numbers'}
        </Button>
      </div>
      <p className="text-label text-ruvo-text-muted">
        {suggestion
          ? `Suggested from your published business phone: ${suggestion}`
          : 'Type a 3-digit US area code to see local numbers.'}
      </p>
      {numbers.length > 0 ? (
        <ul aria-label="Available numbers" className="flex flex-col gap-2">
          {numbers.map((entry) => {
            const mine = held !== '' && entry.phone_number === held;
            return (
              <li key={entry.phone_number} className="ruvo-glass flex items-center justify-between gap-3 p-3">
                <span className="flex flex-col">
                  <span className="ruvo-tabular text-body text-ruvo-text">{formatNumber(entry.phone_number)}</span>
                  <span className="text-label text-ruvo-text-secondary">{placeLabel(entry)}</span>
                </span>
                <Button
                  kind={mine ? 'ghost' : 'primary'}
                  disabled={held !== '' || provisioning !== null}
                  onClick={() => void pick(entry)}
                >
                  {mine ? 'Yours' : provisioning === entry.phone_number ? 'Getting…' : 'Get this number'}
                </Button>
              </li>
            );
          })}
        </ul>
      ) : null}
      {forwarding ? (
        <ByoNumberCard />
      ) : (
        <div>
          <Button kind="ghost" onClick={() => setForwarding(true)}>
            I already have a number — show forwarding
          </Button>
        </div>
      )}
    </div>
  );
}
