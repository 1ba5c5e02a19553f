import { Button } from '@/components/ui/button';
import { IdentifierField } from './identifier-field';
import { StepForm } from './step-form';

export interface SignInIdentifierStepProps {
  identifier: string;
  busy: boolean;
  onIdentifierChange(value: string): void;
  onSubmit(): void;
}

/** The first step: who signs in, so the service can say whether the workspace uses single sign-on. */
export function SignInIdentifierStep({ identifier, busy, onIdentifierChange, onSubmit }: SignInIdentifierStepProps) {
  return (
    <StepForm onSubmit={onSubmit}>
      <IdentifierField value={identifier} onChange={onIdentifierChange} />
      <Button type="submit" disabled={busy}>
        {busy ? 'Checking…' : 'Continue →'}
      </Button>
    </StepForm>
  );
}
