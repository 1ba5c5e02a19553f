import { ssoStartUrl, type SsoDiscovery } from '@/lib/auth/sign-in';
import { SignInPasswordStep, type SignInPasswordStepProps } from './sign-in-password-step';

export interface SignInSsoChoiceStepProps extends Omit<SignInPasswordStepProps, 'withIdentifier'> {
  discovery: SsoDiscovery | null;
}

/** A workspace with single sign-on: its start page, or the password (the owner's way in when SSO fails). */
export function SignInSsoChoiceStep({ discovery, ...password }: SignInSsoChoiceStepProps) {
  const startUrl = ssoStartUrl(discovery);
  return (
    <div className="flex flex-col gap-4">
      {startUrl ? (
        <a
          href={startUrl}
          className="ruvo-button-primary inline-flex min-h-11 items-center justify-center px-4 text-body"
        >
          Continue with SSO →
        </a>
      ) : null}
      <p className="text-caption text-ruvo-text-secondary">
        Owner break-glass: password still works when SSO is enforced.
      </p>
      <h2 className="ruvo-eyebrow">Or sign in with password</h2>
      <SignInPasswordStep withIdentifier={false} {...password} />
    </div>
  );
}
