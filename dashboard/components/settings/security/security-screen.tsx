'use client';

import { useState } from 'react';
import useSWR, { useSWRConfig } from 'swr';
import { useUser } from '@/components/auth/use-auth-store';
import { SectionCard } from '@/components/ui/card';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { fetchKey } from '@/lib/fetch-key';
import { PROFILE_KEY, userProfile } from '@/lib/settings/profile';
import { saveErrorToast } from '@/lib/settings/save';
import { requireMfaToast } from '@/lib/settings/sign-in-security';
import { SETTINGS_KEY } from '@/lib/settings/types';
import { SettingsAdvanced } from '../settings-advanced';
import { SettingsPageShell } from '../settings-page-shell';
import { SettingsReadState } from '../settings-read-state';
import { SettingsToggleRow } from '../toggle-switch';
import { useBusyAction } from '../use-busy-action';
import { useDashboardSettings } from '../use-dashboard-settings';
import { AuthenticatorCard } from './authenticator-card';
import { SsoForm } from './sso-form';

const SHELL = {
  title: 'Sign-in security',
  eyebrow: 'Account',
  subtitle: 'Authenticator app, recovery codes, and optional SSO. Off unless you turn it on.',
};

export type SecurityBusy = ReturnType<typeof useBusyAction>;

/** The user's authenticator, and for the owner the workspace's authenticator rule and single sign-on. */
export function SecurityScreen() {
  const user = useUser();
  const read = useSWR(PROFILE_KEY, fetchKey, { revalidateOnFocus: false, shouldRetryOnError: false });
  const busy = useBusyAction();
  if (read.data === undefined) {
    return (
      <SettingsReadState
        shell={SHELL}
        failed={Boolean(read.error)}
        errorTitle="Couldn't load your sign-in settings"
        onRetry={() => void read.mutate()}
      />
    );
  }
  const profile = userProfile(read.data);
  const isOwner = user?.role === 'owner';
  return (
    <SettingsPageShell {...SHELL}>
      <div data-screen="settings-security" className="flex flex-col gap-4">
        <AuthenticatorCard mfaEnabled={profile.mfa_enabled} busy={busy} onChanged={() => read.mutate()} />
        {isOwner ? (
          <>
            <RequireMfaCard busy={busy} />
            <SettingsAdvanced>
              <SsoForm busy={busy} />
            </SettingsAdvanced>
          </>
        ) : null}
      </div>
    </SettingsPageShell>
  );
}

function RequireMfaCard({ busy }: { busy: SecurityBusy }) {
  const push = useToast();
  const { mutate } = useSWRConfig();
  const settings = useDashboardSettings();
  const [choice, setChoice] = useState<boolean | null>(null);
  const stored = settings.data?.settings?.require_mfa === true;
  const shown = choice ?? stored;

  const flip = (on: boolean) =>
    void busy.run('require-mfa', async () => {
      const before = choice;
      setChoice(on);
      try {
        await api.patchSettings({ require_mfa: on });
      } catch (error) {
        setChoice(before);
        push(saveErrorToast(error, { errorTitle: "Couldn't save", errorFallback: 'Try again.' }));
        return;
      }
      void mutate(SETTINGS_KEY);
      push(requireMfaToast(on));
    });

  return (
    <SectionCard title="Everyone on this account">
      <SettingsToggleRow
        label="Require authenticator for everyone"
        hint="Off by default. Owners only. Staff without an authenticator must enroll at the next sign-in."
        checked={shown}
        disabled={busy.busy !== null}
        onChange={flip}
      />
    </SectionCard>
  );
}
