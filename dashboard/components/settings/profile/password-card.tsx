'use client';

import { useState, type FormEvent } from 'react';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { authStore } from '@/lib/auth';
import { PASSWORD_MAX, PASSWORD_MIN, sessionRenewal } from '@/lib/settings/profile';
import { saveErrorToast } from '@/lib/settings/save';
import { SettingsField, SettingsInput } from '../settings-field';
import { useBusyAction } from '../use-busy-action';

const EMPTY = { current: '', next: '', confirm: '' };

/** Changes the password; this device keeps its session through the new token, every other one signs in again. */
export function PasswordCard() {
  const push = useToast();
  const [fields, setFields] = useState(EMPTY);
  const { busy, run } = useBusyAction();

  const change = (event: FormEvent) => {
    event.preventDefault();
    void run('password', async () => {
      if (fields.next !== fields.confirm) {
        push({ kind: 'error', title: "Passwords don't match", description: 'Retype the new password to confirm it.' });
        return;
      }
      let reply: unknown;
      try {
        reply = await api.changePassword({ current_password: fields.current, new_password: fields.next });
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: "Couldn't change password", errorFallback: 'Please try again.' }));
        return;
      }
      const renewal = sessionRenewal(reply);
      const { user, setSession } = authStore.getState();
      if (user && renewal) setSession(renewal.token, renewal.expires_at, user);
      setFields(EMPTY);
      push({ kind: 'success', title: 'Password changed', description: 'Other devices will need to sign in again.' });
    });
  };

  const field = (key: keyof typeof EMPTY) => ({
    value: fields[key],
    onChange: (event: { target: { value: string } }) => setFields({ ...fields, [key]: event.target.value }),
  });

  return (
    <SectionCard title="Change password">
      <p className="mb-3 text-body text-ruvo-text-secondary">
        You&apos;ll stay signed in here. Every other device will need to sign in again.
      </p>
      <form className="flex flex-col gap-4" onSubmit={change}>
        <SettingsField label="Current password">
          <SettingsInput
            type="password"
            name="current_password"
            autoComplete="current-password"
            required
            {...field('current')}
          />
        </SettingsField>
        <SettingsField label="New password" hint="At least 8 characters.">
          <SettingsInput
            type="password"
            name="new_password"
            autoComplete="new-password"
            required
            minLength={PASSWORD_MIN}
            maxLength={PASSWORD_MAX}
            {...field('next')}
          />
        </SettingsField>
        <SettingsField label="Confirm new password">
          <SettingsInput
            type="password"
            name="confirm_password"
            autoComplete="new-password"
            required
            minLength={PASSWORD_MIN}
            maxLength={PASSWORD_MAX}
            {...field('confirm')}
          />
        </SettingsField>
        <div className="flex justify-end">
          <Button type="submit" disabled={busy !== null}>
            {busy ? 'Changing…' : 'Change password'}
          </Button>
        </div>
      </form>
    </SectionCard>
  );
}
