import Link from 'next/link';
import { Button } from '@/components/ui/button';
import { Field, textLink } from './field';
import { IdentifierField } from './identifier-field';
import { StepForm } from './step-form';

export interface SignInPasswordStepProps {
  /** Shows the identifier again above the password (left out below the single sign-on choice). */
  withIdentifier: boolean;
  identifier: string;
  password: string;
  busy: boolean;
  onIdentifierChange(value: string): void;
  onPasswordChange(value: string): void;
  onSubmit(): void;
}

/** Signing in with a password; the first empty field of the step is focused. */
export function SignInPasswordStep({
  withIdentifier,
  identifier,
  password,
  busy,
  onIdentifierChange,
  onPasswordChange,
  onSubmit,
}: SignInPasswordStepProps) {
  // The identifier is known once this step opens, so typing goes on in the password field.
  const identifierFirst = withIdentifier && identifier.trim() === '';
  return (
    <StepForm onSubmit={onSubmit}>
      {withIdentifier ? (
        <IdentifierField value={identifier} onChange={onIdentifierChange} autoFocus={identifierFirst} />
      ) : null}
      <Field
        label="Password"
        name="password"
        type="password"
        required
        autoFocus={!identifierFirst}
        autoComplete="current-password"
        value={password}
        onChange={(event) => onPasswordChange(event.target.value)}
        aside={
          <Link href="/forgot" className={`text-caption ${textLink}`}>
            Forgot password?
          </Link>
        }
      />
      <Button type="submit" disabled={busy}>
        {busy ? 'Signing in…' : 'Sign in →'}
      </Button>
    </StepForm>
  );
}
