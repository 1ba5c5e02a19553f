'use client';

import { DEFAULT_BRAND, isWidgetColor } from '@/lib/settings/widget';
import { cn } from '@/lib/cn';
import { SettingsField, SettingsInput } from '../settings-field';

/** A colour picker beside its text: the picker shows the typed colour when valid, and writes its pick upper-cased. */
export function ColorField({
  label,
  hint,
  value,
  onChange,
}: {
  label: string;
  hint: string;
  value: string;
  onChange: (value: string) => void;
}) {
  const valid = isWidgetColor(value);
  return (
    <SettingsField label={label} hint={hint}>
      <span className="flex items-center gap-2">
        <input
          type="color"
          aria-label={`${label} picker`}
          className="h-11 w-14 shrink-0 cursor-pointer rounded-(--radius-md) border border-ruvo-border-bright bg-transparent"
          value={(valid ? value : DEFAULT_BRAND).toLowerCase()}
          onChange={(event) => onChange(event.target.value.toUpperCase())}
        />
        <SettingsInput
          maxLength={7}
          aria-label={label}
          aria-invalid={!valid}
          className={cn('font-mono', !valid && 'border-ruvo-crit')}
          value={value}
          onChange={(event) => onChange(event.target.value)}
        />
      </span>
    </SettingsField>
  );
}
