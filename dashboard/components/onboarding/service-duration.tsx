import { SettingsInput } from '@/components/settings/settings-field';

// Interim field until the shared duration input is merged in.
export function ServiceDuration({
  label,
  value,
  onChange,
}: {
  label: string;
  value: number;
  onChange: (minutes: number) => void;
}) {
  return (
    <SettingsInput
      type="number"
      aria-label={label}
      min={5}
      max={480}
      step={5}
      value={value}
      onChange={(event) => onChange(Number(event.target.value) || 60)}
    />
  );
}
