import { Button } from '@/components/ui/button';
import { qrImageUrl, type Enrollment } from '@/lib/auth/sign-in';
import { Field } from './field';
import { OneTimeCodeField } from './one-time-code-field';
import { StepForm } from './step-form';

export interface SignInEnrollmentStepProps {
  enrollment: Enrollment | null;
  code: string;
  busy: boolean;
  onCodeChange(value: string): void;
  onSubmit(): void;
}

/** Setting up the authenticator a workspace requires: its QR code and secret, confirmed by a first code. */
export function SignInEnrollmentStep({ enrollment, code, busy, onCodeChange, onSubmit }: SignInEnrollmentStepProps) {
  const qr = qrImageUrl(enrollment?.qr_svg);
  return (
    <StepForm onSubmit={onSubmit}>
      {qr ? (
        <img src={qr} alt="Authenticator QR code" className="mx-auto size-48 rounded-(--radius-md) bg-white p-2" />
      ) : null}
      <Field label="Manual secret" name="secret" readOnly value={enrollment?.secret ?? ''} className="font-mono" />
      <OneTimeCodeField label="First 6-digit code" value={code} onChange={onCodeChange} />
      <Button type="submit" disabled={busy}>
        {busy ? 'Confirming…' : 'Confirm authenticator →'}
      </Button>
    </StepForm>
  );
}
