import { Button } from '@/components/ui/button';
import { OneTimeCodeField } from './one-time-code-field';
import { StepForm } from './step-form';

export interface SignInCodeStepProps {
  code: string;
  busy: boolean;
  onCodeChange(value: string): void;
  onSubmit(): void;
  onBack(): void;
}

/** The second factor of a login: an authenticator or recovery code, or back to the password. */
export function SignInCodeStep({ code, busy, onCodeChange, onSubmit, onBack }: SignInCodeStepProps) {
  return (
    <StepForm onSubmit={onSubmit}>
      <OneTimeCodeField
        label="Authenticator or recovery code"
        autoFocus
        placeholder="123456"
        value={code}
        onChange={onCodeChange}
      />
      <Button type="submit" disabled={busy}>
        {busy ? 'Checking…' : 'Continue →'}
      </Button>
      <Button kind="ghost" disabled={busy} onClick={onBack}>
        Back to password
      </Button>
    </StepForm>
  );
}
