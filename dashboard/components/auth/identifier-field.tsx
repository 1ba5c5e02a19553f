import { Field } from './field';

export interface IdentifierFieldProps {
  value: string;
  onChange(value: string): void;
  /** Focused when its step opens (default); a step that asks for more once it is known passes false. */
  autoFocus?: boolean;
}

/** The account's e-mail address or user name. */
export function IdentifierField({ value, onChange, autoFocus = true }: IdentifierFieldProps) {
  return (
    <Field
      label="Email or username"
      name="identifier"
      required
      autoFocus={autoFocus}
      autoComplete="username"
      placeholder="you@business.com"
      value={value}
      onChange={(event) => onChange(event.target.value)}
    />
  );
}
