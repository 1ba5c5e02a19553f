import { Field } from './field';

export interface OneTimeCodeFieldProps {
  label: string;
  value: string;
  onChange(value: string): void;
  autoFocus?: boolean;
  placeholder?: string;
}

/** The field of an authenticator code: digits on a phone's keypad, filled in by the system's one-time codes. */
export function OneTimeCodeField({ label, value, onChange, autoFocus, placeholder }: OneTimeCodeFieldProps) {
  return (
    <Field
      label={label}
      name="code"
      required
      autoFocus={autoFocus}
      autoComplete="one-time-code"
      inputMode="numeric"
      placeholder={placeholder}
      value={value}
      onChange={(event) => onChange(event.target.value)}
    />
  );
}
