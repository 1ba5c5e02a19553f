'use client';

import Link from 'next/link';
import { useRouter } from 'next/navigation';
import { useEffect, useRef, useState, type FormEvent, type ReactNode } from 'react';
import { Button } from '@/components/ui/button';
import { apiFetch } from '@/lib/api';
import { authStore, type AuthUser } from '@/lib/auth';
import { inviteErrorText, inviteReasonText, inviteRoleLabel } from '@/lib/auth/sign-in';
import { routePath } from '@/lib/routes';
import { AuthCard, AuthFrame } from './auth-frame';
import { Field, textLink } from './field';
import { NEW_PASSWORD_MIN_LENGTH, NewPasswordFields } from './new-password-fields';
import { useRouteToken } from './route-token';

interface Invite {
  valid?: boolean;
  reason?: string;
  client_name?: string;
  invited_by_email?: string;
  role?: string;
  email?: string;
}

interface Acceptance {
  session_token: string;
  expires_at: string;
  user: { id: string; email: string; role?: AuthUser['role']; client_id: string };
}

type Lookup =
  { kind: 'checking' } | { kind: 'failed'; title: string; text: string } | { kind: 'valid'; invite: Invite };

/** `/invite/<token>`: checks the invitation, then creates the member's password and signs them in. */
export function InviteAcceptScreen() {
  const { value, token } = useRouteToken('invite');
  const router = useRouter();
  const [lookup, setLookup] = useState<Lookup>({ kind: 'checking' });
  const [password, setPassword] = useState('');
  const [confirmation, setConfirmation] = useState('');
  const [error, setError] = useState<string | null>(null);
  const [accepting, setAccepting] = useState(false);
  const running = useRef(false);

  useEffect(() => {
    if (!token) {
      setLookup({ kind: 'failed', title: "This invite isn't available", text: inviteReasonText('missing_token') });
      return;
    }
    let alive = true;
    apiFetch<Invite | null>(`/v1/dashboard/invites/${encodeURIComponent(token)}`, { unauthenticated: true })
      .then((invite) => {
        if (!alive) return;
        if (invite?.valid === false || !invite) {
          setLookup({ kind: 'failed', title: "This invite isn't available", text: inviteReasonText(invite?.reason) });
        } else {
          setLookup({ kind: 'valid', invite });
        }
      })
      .catch(() => {
        if (alive)
          setLookup({ kind: 'failed', title: "Couldn't check this invite", text: inviteReasonText('network') });
      });
    return () => {
      alive = false;
    };
  }, [token]);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (running.current || !token) return;
    if (password.length < NEW_PASSWORD_MIN_LENGTH) return setError('Password must be at least 8 characters.');
    if (password !== confirmation) return setError("Passwords don't match.");
    setError(null);
    running.current = true;
    setAccepting(true);
    try {
      const reply = await apiFetch<Acceptance>('/v1/dashboard/invites/accept', {
        method: 'POST',
        body: JSON.stringify({ token, password }),
        unauthenticated: true,
      });
      const { id, email, role, client_id } = reply.user;
      authStore.getState().setSession(reply.session_token, reply.expires_at, {
        id,
        email,
        role,
        client_id,
        created_at: new Date().toISOString(),
      });
      router.replace(routePath('home'));
    } catch (failure) {
      setError(inviteErrorText(failure));
    } finally {
      running.current = false;
      setAccepting(false);
    }
  };

  let title = 'Join Ruvo';
  let content: ReactNode;
  if (lookup.kind === 'checking') {
    content = <p className="text-body text-ruvo-text-secondary">Checking your invite…</p>;
  } else if (lookup.kind === 'failed') {
    title = lookup.title;
    content = (
      <div className="flex flex-col gap-4">
        <p className="text-body text-ruvo-text-secondary">{lookup.text}</p>
        <Link href="/login" className={textLink}>
          Go to sign in
        </Link>
      </div>
    );
  } else {
    const { invite } = lookup;
    title = invite.client_name ? `Join ${invite.client_name}` : 'Join the workspace';
    content = (
      <div className="flex flex-col gap-4">
        <p className="text-body text-ruvo-text-secondary">
          {`${invite.invited_by_email ?? ''} invited you to join ${invite.client_name ?? ''} as a ${inviteRoleLabel(invite.role)}.`}
        </p>
        {/* The page checks length before the match; the browser's own check would stop the first. */}
        <form onSubmit={submit} noValidate className="flex flex-col gap-4">
          <Field label="Email" type="email" disabled value={invite.email ?? ''} />
          <NewPasswordFields
            label="Create a password"
            placeholder="At least 8 characters"
            password={password}
            confirmation={confirmation}
            onPasswordChange={setPassword}
            onConfirmationChange={setConfirmation}
          />
          {error ? (
            <p role="alert" className="text-caption text-ruvo-crit">
              {error}
            </p>
          ) : null}
          <Button type="submit" disabled={accepting || password === '' || confirmation === ''}>
            {accepting ? 'Accepting…' : 'Accept invite & sign in'}
          </Button>
        </form>
      </div>
    );
  }

  return (
    <AuthFrame>
      <div data-route="/invite/__placeholder" data-route-value={value} className="contents">
        <AuthCard eyebrow="Ruvo" title={title}>
          {content}
        </AuthCard>
      </div>
    </AuthFrame>
  );
}
