'use client';

import { useState, type FormEvent } from 'react';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { authStore } from '@/lib/auth';
import { qrImageUrl } from '@/lib/auth/sign-in';
import { saveErrorToast } from '@/lib/settings/save';
import { confirmedEnrolment, enrolment, returnedUser, type Enrolment } from '@/lib/settings/sign-in-security';
import { SettingsField, SettingsInput } from '../settings-field';
import type { SecurityBusy } from './security-screen';

const storeUser = (reply: unknown) => {
  const user = returnedUser(reply);
  if (user) authStore.getState().setUser(user);
};

/**
 * The user's authenticator app: enrol with a QR code or the manual secret and confirm with a code, or turn it off
 * with the password and a code. Recovery codes are shown once, until the screen is left or the app is turned off.
 */
export function AuthenticatorCard({
  mfaEnabled,
  busy,
  onChanged,
}: {
  mfaEnabled: boolean;
  busy: SecurityBusy;
  onChanged: () => Promise<unknown>;
}) {
  const push = useToast();
  const [pending, setPending] = useState<Enrolment | null>(null);
  const [code, setCode] = useState('');
  const [codes, setCodes] = useState<string[]>([]);
  const [password, setPassword] = useState('');
  const [offCode, setOffCode] = useState('');
  const working = busy.busy !== null;

  const start = () =>
    void busy.run('enrol', async () => {
      try {
        setPending(enrolment(await api.enrollMfa()));
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: "Couldn't start authenticator setup", errorFallback: 'Try again.' }));
      }
    });

  const confirm = (event: FormEvent) => {
    event.preventDefault();
    void busy.run('confirm', async () => {
      let reply: unknown;
      try {
        reply = await api.confirmMfa(code.trim());
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: "Couldn't confirm code", errorFallback: 'Try again.' }));
        return;
      }
      setPending(null);
      setCode('');
      setCodes(confirmedEnrolment(reply).codes);
      storeUser(reply);
      push({
        kind: 'success',
        title: 'Authenticator enabled',
        description: 'Save the recovery codes. Each one works once.',
      });
      await onChanged();
    });
  };

  const turnOff = (event: FormEvent) => {
    event.preventDefault();
    void busy.run('disable', async () => {
      let reply: unknown;
      try {
        reply = await api.disableMfa(password, offCode.trim());
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: "Couldn't turn off two-factor", errorFallback: 'Try again.' }));
        return;
      }
      setPassword('');
      setOffCode('');
      setCodes([]);
      storeUser(reply);
      push({ kind: 'success', title: 'Authenticator turned off' });
      await onChanged();
    });
  };

  const qr = qrImageUrl(pending?.qr_svg);
  return (
    <>
      <SectionCard title="Authenticator app">
        <div data-mfa={mfaEnabled ? 'on' : 'off'} className="flex flex-col gap-3">
          <h3 className="text-body font-semibold text-ruvo-text">
            {mfaEnabled ? 'Two-factor is on for your login.' : 'Two-factor is off for your login.'}
          </h3>
          <p className="text-body text-ruvo-text-secondary">
            Use an authenticator app (Google Authenticator, 1Password, Authy). After you confirm, we show recovery codes
            once.
          </p>
          {!mfaEnabled && pending === null ? (
            <div>
              <Button disabled={working} onClick={start}>
                {busy.busy === 'enrol' ? 'Starting…' : 'Set up authenticator'}
              </Button>
            </div>
          ) : null}
          {!mfaEnabled && pending !== null ? (
            <form data-enrolment="" className="flex flex-col gap-4" onSubmit={confirm}>
              {qr ? (
                <img
                  src={qr}
                  alt="QR code for your authenticator app"
                  className="size-48 rounded-(--radius-md) bg-white p-2"
                />
              ) : null}
              <SettingsField label="Manual secret" hint="If you cannot scan the QR code, type this into the app.">
                <SettingsInput readOnly value={pending.secret} className="font-mono" />
              </SettingsField>
              <SettingsField label="6-digit code">
                <SettingsInput
                  required
                  inputMode="numeric"
                  autoComplete="one-time-code"
                  value={code}
                  onChange={(event) => setCode(event.target.value)}
                />
              </SettingsField>
              <div className="flex gap-2">
                <Button type="submit" disabled={working}>
                  {busy.busy === 'confirm' ? 'Confirming…' : 'Confirm'}
                </Button>
                <Button
                  kind="ghost"
                  disabled={working}
                  onClick={() => {
                    setPending(null);
                    setCode('');
                  }}
                >
                  Cancel
                </Button>
              </div>
            </form>
          ) : null}
          {codes.length > 0 ? (
            <div data-recovery-codes="" className="flex flex-col gap-2">
              <h3 className="text-body font-semibold text-ruvo-text">Recovery codes</h3>
              <ul className="grid grid-cols-2 gap-1 font-mono text-body text-ruvo-text">
                {codes.map((item) => (
                  <li key={item}>{item}</li>
                ))}
              </ul>
            </div>
          ) : null}
        </div>
      </SectionCard>
      {mfaEnabled ? (
        <SectionCard title="Turn off two-factor">
          <form className="flex flex-col gap-4" onSubmit={turnOff}>
            <p className="text-body text-ruvo-text-secondary">
              Re-enter your password and a current authenticator or recovery code.
            </p>
            <SettingsField label="Current password">
              <SettingsInput
                type="password"
                required
                autoComplete="current-password"
                value={password}
                onChange={(event) => setPassword(event.target.value)}
              />
            </SettingsField>
            <SettingsField label="Authenticator or recovery code">
              <SettingsInput
                required
                autoComplete="one-time-code"
                value={offCode}
                onChange={(event) => setOffCode(event.target.value)}
              />
            </SettingsField>
            <div>
              <Button type="submit" kind="danger" disabled={working}>
                Disable authenticator
              </Button>
            </div>
          </form>
        </SectionCard>
      ) : null}
    </>
  );
}
