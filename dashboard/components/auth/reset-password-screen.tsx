'use client';

import Link from 'next/link';
import { useRouter } from 'next/navigation';
import { useRef, useState, type FormEvent } from 'react';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { apiFetch, apiMessageOr } from '@/lib/api';
import { AuthCard, AuthFrame } from './auth-frame';
import { Spinner } from './busy';
import { textLink } from './field';
import { NEW_PASSWORD_MIN_LENGTH, NewPasswordFields } from './new-password-fields';
import { useRouteToken } from './route-token';

/** `/reset/<token>`: sets a new password with the token of the e-mailed link. */
export function ResetPasswordScreen() {
  const { value, token } = useRouteToken('reset');
  const router = useRouter();
  const push = useToast();
  const [password, setPassword] = useState('');
  const [confirmation, setConfirmation] = useState('');
  const [saving, setSaving] = useState(false);
  const running = useRef(false);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (running.current || !token) return;
    if (password !== confirmation) {
      push({
        kind: 'error',
        title: "Passwords don't match",
        description: 'Re-enter the same password in both fields.',
      });
      return;
    }
    if (password.length < NEW_PASSWORD_MIN_LENGTH) {
      push({ kind: 'error', title: 'Password too short', description: 'Use at least 8 characters.' });
      return;
    }
    running.current = true;
    setSaving(true);
    try {
      await apiFetch('/v1/dashboard/auth/password/reset/confirm', {
        method: 'POST',
        body: JSON.stringify({ token, password }),
        unauthenticated: true,
        requireNetwork: true,
      });
      push({ kind: 'success', title: 'Password updated', description: 'Sign in with your new password.' });
      router.replace('/login');
    } catch (error) {
      push({
        kind: 'error',
        title: "Couldn't reset password",
        description: apiMessageOr(error, 'This reset link may be expired. Request a new one.'),
      });
    } finally {
      running.current = false;
      setSaving(false);
    }
  };

  return (
    <AuthFrame>
      <div data-route="/reset/__placeholder" data-route-value={value} className="contents">
        <AuthCard
          eyebrow="Password"
          title="Choose a new password"
          line="This updates your Ruvo app login. Existing sessions are signed out."
        >
          {/* The length rule is checked by the page after the match, so the browser's own check stays out. */}
          <form onSubmit={submit} noValidate className="flex flex-col gap-4">
            <NewPasswordFields
              label="New password"
              password={password}
              confirmation={confirmation}
              onPasswordChange={setPassword}
              onConfirmationChange={setConfirmation}
            />
            <Button type="submit" disabled={saving || !token}>
              {saving ? (
                <>
                  <Spinner />
                  Saving…
                </>
              ) : (
                'Update password'
              )}
            </Button>
          </form>
          <p className="text-caption text-ruvo-text-secondary">
            <Link href="/forgot" className={textLink}>
              Request a new link
            </Link>
            {' · '}
            <Link href="/login" className={textLink}>
              Sign in
            </Link>
          </p>
        </AuthCard>
      </div>
    </AuthFrame>
  );
}
