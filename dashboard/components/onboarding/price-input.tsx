'use client';

import { useState } from 'react';
import { SettingsInput } from '@/components/settings/settings-field';
import { dollarsText, priceCentsFromDollars } from '@/lib/onboarding/services';

/** A list price in whole dollars: the typed text stays while the field has focus, so "149.5" can be typed. */
export function PriceInput({
  label,
  cents,
  onChange,
}: {
  label: string;
  cents: number | null;
  onChange: (cents: number | null) => void;
}) {
  const [typed, setTyped] = useState<string | null>(null);
  return (
    <SettingsInput
      aria-label={label}
      inputMode="decimal"
      value={typed ?? dollarsText(cents)}
      onChange={(event) => {
        setTyped(event.target.value);
        onChange(priceCentsFromDollars(event.target.value));
      }}
      onBlur={() => setTyped(null)}
    />
  );
}
