'use client';

import Link from 'next/link';
import { useRouter, useSearchParams } from 'next/navigation';
import { Suspense, useEffect, useRef, useState, type FormEvent, type ReactNode } from 'react';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { authStore } from '@/lib/auth';
import {
  isSessionReply,
  qrImageUrl,
  signInDestination,
  ssoStartUrl,
  stepAfterDiscovery,
  type LoginStep,
  type SessionReply,
  type SsoDiscovery,
} from '@/lib/auth/sign-in';
import { AuthCard, AuthFrame } from './auth-frame';
import { apiMessageOr } from './error-text';
import { Field, textLink } from './field';
import { useHydrated, useIsAuthenticated } from './use-auth-store';

const NO_SESSION = 'The server did not return a session.';

interface LoginReply {
  mfa_token?: string;
  mfa_required?: boolean;
  mfa_enrollment_required?: boolean;
}

interface Enrollment {
  qr_svg?: string;
  secret?: string;
}

interface Confirmation {
  recovery_codes?: unknown;
  token?: string;
  expires_at?: string;
  user?: SessionReply['user'];
}

const HEADINGS: Record<LoginStep, { title: string; line: string }> = {
  email: { title: 'Welcome back.', line: 'Open your workspace.' },
  'sso-choice': { title: 'Welcome back.', line: 'Open your workspace.' },
  'sso-redirect': { title: 'Welcome back.', line: 'Open your workspace.' },
  password: { title: 'Welcome back.', line: 'Open your workspace.' },
  mfa: { title: 'Enter your code.', line: 'Use your authenticator app or a recovery code.' },
  enroll: { title: 'Set up an authenticator.', line: 'Scan the QR code, then confirm with a 6-digit code.' },
  recovery: { title: 'Save these codes.', line: 'Each recovery code works once. Store them offline.' },
};

const TWO_FACTOR: readonly LoginStep[] = ['mfa', 'enroll', 'recovery'];
const FIRST_STEPS: readonly LoginStep[] = ['email', 'password', 'sso-choice'];

function Form({ onSubmit, children }: { onSubmit(): void; children: ReactNode }) {
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onSubmit();
  };
  return (
    <form onSubmit={submit} className="flex flex-col gap-4">
      {children}
    </form>
  );
}

function LoginScreen() {
  const params = useSearchParams();
  const router = useRouter();
  const push = useToast();
  const hydrated = useHydrated();
  const authenticated = useIsAuthenticated();

  const next = params?.get('next') ?? null;
  const ssoError = params?.get('sso_error') || null;
  const ssoTicket = params?.get('sso_ticket') || null;
  const breakGlass = params?.get('break_glass') === '1';
  const destination = signInDestination(next, typeof window === 'undefined' ? 'http://localhost' : window.location.origin);

  const [step, setStep] = useState<LoginStep>('email');
  const [identifier, setIdentifier] = useState('');
  const [password, setPassword] = useState('');
  const [code, setCode] = useState('');
  const [mfaToken, setMfaToken] = useState<string | null>(null);
  const [discovery, setDiscovery] = useState<SsoDiscovery | null>(null);
  const [enrollment, setEnrollment] = useState<Enrollment | null>(null);
  const [recoveryCodes, setRecoveryCodes] = useState<string[]>([]);
  const [busy, setBusy] = useState(false);
  const running = useRef(false);
  const checkedSignedIn = useRef(false);
  const ticketUsed = useRef(false);

  const goOn = () => router.replace(destination);

  const signIn = (reply: SessionReply) => {
    authStore.getState().setSession(reply.token, reply.expires_at, reply.user);
    push({ kind: 'success', title: `Welcome back, ${reply.user.email}` });
    goOn();
  };

  /** Runs one request of the page; a submit while another runs is ignored. */
  const run = async (work: () => Promise<void>) => {
    if (running.current) return;
    running.current = true;
    setBusy(true);
    try {
      await work();
    } finally {
      running.current = false;
      setBusy(false);
    }
  };

  // Arriving signed in: go on once the service still knows the session.
  useEffect(() => {
    if (!hydrated || checkedSignedIn.current) return;
    checkedSignedIn.current = true;
    if (!authenticated || step === 'recovery') return;
    api
      .me({ ignoreUnauthorized: true })
      .then(() => router.replace(destination))
      .catch(() => authStore.getState().clear());
  }, [hydrated, authenticated, step, router, destination]);

  // Back from the SSO provider with a one-time ticket.
  useEffect(() => {
    if (!ssoTicket || ticketUsed.current) return;
    ticketUsed.current = true;
    void run(async () => {
      try {
        const reply = await api.completeSso(ssoTicket);
        if (!isSessionReply(reply)) throw new Error(NO_SESSION);
        signIn(reply);
      } catch (error) {
        push({ kind: 'error', title: "Couldn't finish SSO sign-in", description: apiMessageOr(error, 'Try password or SSO again.') });
      }
    });
    // Runs once per page load, for the ticket in its address.
  }, [ssoTicket]);

  const discover = () =>
    run(async () => {
      try {
        const found = await api.discoverSso<SsoDiscovery | null>(identifier.trim());
        setDiscovery(found);
        const after = stepAfterDiscovery(found, { ssoError: ssoError !== null, breakGlass });
        if ('leaveFor' in after) {
          setStep('sso-redirect');
          window.location.assign(after.leaveFor);
        } else {
          setStep(after.step);
        }
      } catch (error) {
        push({ kind: 'error', title: "Couldn't check sign-in", description: apiMessageOr(error, 'Try again.') });
        setStep('password');
      }
    });

  const login = () =>
    run(async () => {
      try {
        const reply = await api.login<LoginReply & Partial<SessionReply>>(identifier, password);
        if (isSessionReply(reply)) return signIn(reply);
        if (reply?.mfa_token && reply.mfa_enrollment_required) {
          const enrolled = await api.enrollMfa<Enrollment>(reply.mfa_token);
          setMfaToken(reply.mfa_token);
          setEnrollment(enrolled ?? {});
          setStep('enroll');
          push({
            kind: 'info',
            title: 'Authenticator required',
            description: 'This workspace requires two-factor login. Scan the QR code, then enter a code.',
          });
        } else if (reply?.mfa_token && reply.mfa_required) {
          setMfaToken(reply.mfa_token);
          setStep('mfa');
        } else {
          push({ kind: 'error', title: "Couldn't sign in", description: NO_SESSION });
        }
      } catch (error) {
        push({ kind: 'error', title: "Couldn't sign in", description: apiMessageOr(error, 'Something went wrong. Try again.') });
      }
    });

  const verify = () =>
    run(async () => {
      try {
        const reply = await api.completeMfaLogin(mfaToken ?? '', code.trim());
        if (!isSessionReply(reply)) throw new Error(NO_SESSION);
        signIn(reply);
      } catch (error) {
        push({ kind: 'error', title: "Couldn't verify code", description: apiMessageOr(error, 'Try again.') });
      }
    });

  const confirm = () =>
    run(async () => {
      try {
        const reply = (await api.confirmMfa<Confirmation | null>(code.trim(), mfaToken ?? undefined)) ?? {};
        if (reply.token && reply.expires_at && reply.user) {
          authStore.getState().setSession(reply.token, reply.expires_at, reply.user);
        }
        const codes = Array.isArray(reply.recovery_codes) ? reply.recovery_codes.map(String) : [];
        if (codes.length > 0) {
          setRecoveryCodes(codes);
          setStep('recovery');
          push({ kind: 'success', title: 'Authenticator saved', description: 'Store these recovery codes before you continue.' });
        } else {
          goOn();
        }
      } catch (error) {
        push({ kind: 'error', title: "Couldn't confirm authenticator", description: apiMessageOr(error, 'Try again.') });
      }
    });

  const backToPassword = () => {
    setCode('');
    setMfaToken(null);
    setStep('password');
  };

  const identifierField = (
    <Field
      label="Email or username"
      name="identifier"
      required
      autoFocus
      autoComplete="username"
      placeholder="you@business.com"
      value={identifier}
      onChange={(event) => setIdentifier(event.target.value)}
    />
  );

  const passwordForm = (withIdentifier: boolean) => (
    <Form onSubmit={login}>
      {withIdentifier ? identifierField : null}
      <Field
        label="Password"
        name="password"
        type="password"
        required
        autoFocus={!withIdentifier}
        autoComplete="current-password"
        value={password}
        onChange={(event) => setPassword(event.target.value)}
        aside={
          <Link href="/forgot" className={`text-caption ${textLink}`}>
            Forgot password?
          </Link>
        }
      />
      <Button type="submit" disabled={busy}>
        {busy ? 'Signing in…' : 'Sign in →'}
      </Button>
    </Form>
  );

  const startUrl = ssoStartUrl(discovery);
  let body: ReactNode;
  switch (step) {
    case 'email':
    case 'sso-redirect':
      body = (
        <Form onSubmit={discover}>
          {identifierField}
          <Button type="submit" disabled={busy}>
            {busy ? 'Checking…' : 'Continue →'}
          </Button>
        </Form>
      );
      break;
    case 'sso-choice':
      body = (
        <div className="flex flex-col gap-4">
          {startUrl ? (
            <a href={startUrl} className="ruvo-button-primary inline-flex min-h-11 items-center justify-center px-4 text-body">
              Continue with SSO →
            </a>
          ) : null}
          <p className="text-caption text-ruvo-text-secondary">
            Owner break-glass: password still works when SSO is enforced.
          </p>
          <h2 className="ruvo-eyebrow">Or sign in with password</h2>
          {passwordForm(false)}
        </div>
      );
      break;
    case 'password':
      body = passwordForm(true);
      break;
    case 'mfa':
      body = (
        <Form onSubmit={verify}>
          <Field
            label="Authenticator or recovery code"
            name="code"
            required
            autoFocus
            autoComplete="one-time-code"
            inputMode="numeric"
            placeholder="123456"
            value={code}
            onChange={(event) => setCode(event.target.value)}
          />
          <Button type="submit" disabled={busy}>
            {busy ? 'Checking…' : 'Continue →'}
          </Button>
          <Button kind="ghost" disabled={busy} onClick={backToPassword}>
            Back to password
          </Button>
        </Form>
      );
      break;
    case 'enroll': {
      const qr = qrImageUrl(enrollment?.qr_svg);
      body = (
        <Form onSubmit={confirm}>
          {qr ? (
            <img src={qr} alt="Authenticator QR code" className="mx-auto size-48 rounded-(--radius-md) bg-white p-2" />
          ) : null}
          <Field label="Manual secret" name="secret" readOnly value={enrollment?.secret ?? ''} className="font-mono" />
          <Field
            label="First 6-digit code"
            name="code"
            required
            autoComplete="one-time-code"
            inputMode="numeric"
            value={code}
            onChange={(event) => setCode(event.target.value)}
          />
          <Button type="submit" disabled={busy}>
            {busy ? 'Confirming…' : 'Confirm authenticator →'}
          </Button>
        </Form>
      );
      break;
    }
    case 'recovery':
      body = (
        <div className="flex flex-col gap-4">
          <ul className="grid gap-2 font-mono text-body text-ruvo-text md:grid-cols-2" aria-label="Recovery codes">
            {recoveryCodes.map((recovery) => (
              <li key={recovery} className="ruvo-ledger px-3 py-2">
                {recovery}
              </li>
            ))}
          </ul>
          <Button onClick={goOn}>I saved these codes →</Button>
        </div>
      );
      break;
  }

  const heading = HEADINGS[step];
  const firstStep = FIRST_STEPS.includes(step);
  return (
    <AuthFrame sidePanel>
      <AuthCard eyebrow={TWO_FACTOR.includes(step) ? 'Two-factor' : 'Sign in'} title={heading.title} line={heading.line}>
        {ssoError && firstStep ? (
          <p role="alert" className="rounded-(--radius-md) border border-ruvo-warn/40 p-3 text-caption text-ruvo-warn">
            Single sign-on did not complete ({ssoError}). Workspace owners can sign in with password and authenticator.
          </p>
        ) : null}
        {/* A step's own elements: a button of one step must never become a submit button of the next one under
            the pointer, which would send that form. */}
        <div key={step} className="contents">
          {body}
        </div>
        {firstStep ? (
          <p className="text-caption text-ruvo-text-secondary">
            New here?{' '}
            <Link href="/onboarding" className={textLink}>
              Start setup →
            </Link>
          </p>
        ) : null}
      </AuthCard>
    </AuthFrame>
  );
}

/** `/login`: waits for the address's query parameters, then runs the sign-in steps. */
export function LoginPage() {
  return (
    <Suspense fallback={<div className="min-h-dvh" />}>
      <LoginScreen />
    </Suspense>
  );
}
