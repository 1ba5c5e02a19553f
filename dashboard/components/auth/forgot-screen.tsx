'use client';

import Link from 'next/link';
import { useRef, useState, type FormEvent } from 'react';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { apiFetch, apiMessageOr } from '@/lib/api';
import { WEB_PASSWORD_RESET_PAGE, WEB_SITE_DOMAIN } from '@/lib/deployment/maker-site';
import { AuthCard, AuthFrame } from './auth-frame';
import { Spinner } from './busy';
import { Field, textLink } from './field';

/** `/forgot`: asks for a reset link by e-mail. */
export function ForgotScreen() {
  const push = useToast();
  const [email, setEmail] = useState('');
  const [busy, setBusy] = useState(false);
  const [sent, setSent] = useState(false);
  const running = useRef(false);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (running.current) return;
    running.current = true;
    setBusy(true);
    try {
      await apiFetch('/v1/dashboard/auth/password/reset/start', {
        method: 'POST',
        body: JSON.stringify({ email: email.trim() }),
        unauthenticated: true,
        requireNetwork: true,
      });
      setSent(true);
      push({
        kind: 'success',
        title: 'Check your email',
        description: 'If an account exists for that address, we sent a reset link.',
      });
    } catch (error) {
      push({
        kind: 'error',
        title: 'Reset failed',
        description: apiMessageOr(error, "Couldn't start a reset. Try again."),
      });
    } finally {
      running.current = false;
      setBusy(false);
    }
  };

  return (
    <AuthFrame>
      <AuthCard
        eyebrow="Password"
        title="Forgot your password?"
        line="Enter the email you use for the Ruvo app. We'll send a one-time reset link."
      >
        {sent ? (
          <div className="flex flex-col gap-4">
            <p className="text-body text-ruvo-text">
              If that email is on file, the link is on its way. It expires in 60 minutes.
            </p>
            <Link
              href="/login"
              className="ruvo-button-primary inline-flex min-h-11 items-center justify-center px-4 text-body"
            >
              Back to sign in
            </Link>
          </div>
        ) : (
          <form onSubmit={submit} className="flex flex-col gap-4">
            <Field
              label="Email"
              name="email"
              type="email"
              required
              autoFocus
              autoComplete="email"
              placeholder="you@business.com"
              value={email}
              onChange={(event) => setEmail(event.target.value)}
            />
            <Button type="submit" disabled={busy}>
              {busy ? (
                <>
                  <Spinner />
                  Sending…
                </>
              ) : (
                'Send reset link'
              )}
            </Button>
          </form>
        )}
        <p className="text-caption text-ruvo-text-secondary">
          <Link href="/login" className={textLink}>
            ← Back to sign in
          </Link>
          {' · '}
          Website account?{' '}
          <a href={WEB_PASSWORD_RESET_PAGE} className={textLink}>
            Reset on {WEB_SITE_DOMAIN}
          </a>
        </p>
      </AuthCard>
    </AuthFrame>
  );
}
