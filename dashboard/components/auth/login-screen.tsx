'use client';

import Link from 'next/link';
import { useRouter, useSearchParams } from 'next/navigation';
import { Suspense, useEffect, useReducer, useRef, useState, type ReactNode } from 'react';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import { authStore } from '@/lib/auth';
import {
  INITIAL_SIGN_IN,
  isSessionReply,
  signInDestination,
  signInReducer,
  stepAfterDiscovery,
  type Enrollment,
  type LoginStep,
  type SessionReply,
  type SsoDiscovery,
} from '@/lib/auth/sign-in';
import { AuthCard, AuthFrame } from './auth-frame';
import { textLink } from './field';
import { SignInCodeStep } from './sign-in-code-step';
import { SignInEnrollmentStep } from './sign-in-enrollment-step';
import { SignInIdentifierStep } from './sign-in-identifier-step';
import { SignInPasswordStep } from './sign-in-password-step';
import { SignInRecoveryStep } from './sign-in-recovery-step';
import { SignInSsoChoiceStep } from './sign-in-sso-choice-step';
import { useHydrated, useIsAuthenticated } from './use-auth-store';

const NO_SESSION = 'The server did not return a session.';

interface LoginReply {
  mfa_token?: string;
  mfa_required?: boolean;
  mfa_enrollment_required?: boolean;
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

function SignInSteps() {
  const params = useSearchParams();
  const router = useRouter();
  const push = useToast();
  const hydrated = useHydrated();
  const authenticated = useIsAuthenticated();

  const next = params?.get('next') ?? null;
  const ssoError = params?.get('sso_error') || null;
  const ssoTicket = params?.get('sso_ticket') || null;
  const breakGlass = params?.get('break_glass') === '1';
  const destination = signInDestination(
    next,
    typeof window === 'undefined' ? 'http://localhost' : window.location.origin,
  );

  const [state, dispatch] = useReducer(signInReducer, INITIAL_SIGN_IN);
  const { step, identifier, password, code, mfaToken } = state;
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
        push({
          kind: 'error',
          title: "Couldn't finish SSO sign-in",
          description: apiMessageOr(error, 'Try password or SSO again.'),
        });
      }
    });
    // Runs once per page load, for the ticket in its address.
  }, [ssoTicket]);

  const discover = () =>
    run(async () => {
      try {
        const found = await api.discoverSso<SsoDiscovery | null>(identifier.trim());
        const after = stepAfterDiscovery(found, { ssoError: ssoError !== null, breakGlass });
        dispatch({ type: 'discovered', discovery: found, next: after });
        if ('leaveFor' in after) window.location.assign(after.leaveFor);
      } catch (error) {
        push({ kind: 'error', title: "Couldn't check sign-in", description: apiMessageOr(error, 'Try again.') });
        dispatch({ type: 'failed', request: 'discover' });
      }
    });

  const login = () =>
    run(async () => {
      try {
        const reply = await api.login<LoginReply & Partial<SessionReply>>(identifier, password);
        if (isSessionReply(reply)) return signIn(reply);
        if (reply?.mfa_token && reply.mfa_enrollment_required) {
          const enrolled = await api.enrollMfa<Enrollment>(reply.mfa_token);
          dispatch({ type: 'enrollment-started', mfaToken: reply.mfa_token, enrollment: enrolled });
          push({
            kind: 'info',
            title: 'Authenticator required',
            description: 'This workspace requires two-factor login. Scan the QR code, then enter a code.',
          });
        } else if (reply?.mfa_token && reply.mfa_required) {
          dispatch({ type: 'code-required', mfaToken: reply.mfa_token });
        } else {
          push({ kind: 'error', title: "Couldn't sign in", description: NO_SESSION });
        }
      } catch (error) {
        push({
          kind: 'error',
          title: "Couldn't sign in",
          description: apiMessageOr(error, 'Something went wrong. Try again.'),
        });
        dispatch({ type: 'failed', request: 'login' });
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
        dispatch({ type: 'failed', request: 'verify' });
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
          dispatch({ type: 'recovery-codes-received', codes });
          push({
            kind: 'success',
            title: 'Authenticator saved',
            description: 'Store these recovery codes before you continue.',
          });
        } else {
          goOn();
        }
      } catch (error) {
        push({
          kind: 'error',
          title: "Couldn't confirm authenticator",
          description: apiMessageOr(error, 'Try again.'),
        });
        dispatch({ type: 'failed', request: 'confirm' });
      }
    });

  const typeIdentifier = (value: string) => dispatch({ type: 'typed', field: 'identifier', value });
  const typePassword = (value: string) => dispatch({ type: 'typed', field: 'password', value });
  const typeCode = (value: string) => dispatch({ type: 'typed', field: 'code', value });
  const passwordStep = {
    identifier,
    password,
    busy,
    onIdentifierChange: typeIdentifier,
    onPasswordChange: typePassword,
    onSubmit: login,
  };

  let body: ReactNode;
  switch (step) {
    case 'email':
    case 'sso-redirect':
      body = (
        <SignInIdentifierStep
          identifier={identifier}
          busy={busy}
          onIdentifierChange={typeIdentifier}
          onSubmit={discover}
        />
      );
      break;
    case 'sso-choice':
      body = <SignInSsoChoiceStep discovery={state.discovery} {...passwordStep} />;
      break;
    case 'password':
      body = <SignInPasswordStep withIdentifier {...passwordStep} />;
      break;
    case 'mfa':
      body = (
        <SignInCodeStep
          code={code}
          busy={busy}
          onCodeChange={typeCode}
          onSubmit={verify}
          onBack={() => dispatch({ type: 'back-to-password' })}
        />
      );
      break;
    case 'enroll':
      body = (
        <SignInEnrollmentStep
          enrollment={state.enrollment}
          code={code}
          busy={busy}
          onCodeChange={typeCode}
          onSubmit={confirm}
        />
      );
      break;
    case 'recovery':
      body = <SignInRecoveryStep codes={state.recoveryCodes} onDone={goOn} />;
      break;
  }

  const heading = HEADINGS[step];
  const firstStep = FIRST_STEPS.includes(step);
  return (
    <AuthFrame sidePanel>
      <AuthCard
        eyebrow={TWO_FACTOR.includes(step) ? 'Two-factor' : 'Sign in'}
        title={heading.title}
        line={heading.line}
      >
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
export function LoginScreen() {
  return (
    <Suspense fallback={<div className="min-h-dvh" />}>
      <SignInSteps />
    </Suspense>
  );
}
