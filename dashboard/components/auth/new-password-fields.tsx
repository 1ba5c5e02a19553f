import { Field } from './field';

/** The shortest password a new password may be; the page checks it, the fields only announce it. */
export const NEW_PASSWORD_MIN_LENGTH = 8;

export interface NewPasswordFieldsProps {
  /** The label of the first field ("New password", "Create a password"). */
  label: string;
  placeholder?: string;
  password: string;
  confirmation: string;
  onPasswordChange(value: string): void;
  onConfirmationChange(value: string): void;
}

/** A new password and its confirmation, as two fields of the page's form. */
export function NewPasswordFields({
  label,
  placeholder,
  password,
  confirmation,
  onPasswordChange,
  onConfirmationChange,
}: NewPasswordFieldsProps) {
  return (
    <>
      <Field
        label={label}
        type="password"
        required
        minLength={NEW_PASSWORD_MIN_LENGTH}
        autoComplete="new-password"
        placeholder={placeholder}
        value={password}
        onChange={(event) => onPasswordChange(event.target.value)}
      />
      <Field
        label="Confirm password"
        type="password"
        required
        minLength={NEW_PASSWORD_MIN_LENGTH}
        autoComplete="new-password"
        value={confirmation}
        onChange={(event) => onConfirmationChange(event.target.value)}
      />
    </>
  );
}
