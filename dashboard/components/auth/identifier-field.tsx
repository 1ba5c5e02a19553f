import { Field } from './field';

/** The account's e-mail address or user name, focused when its step opens. */
export function IdentifierField({ value, onChange }: { value: string; onChange(value: string): void }) {
  return (
    <Field
      label="Email or username"
      name="identifier"
      required
      autoFocus
      autoComplete="username"
      placeholder="you@business.com"
      value={value}
      onChange={(event) => onChange(event.target.value)}
    />
  );
}
