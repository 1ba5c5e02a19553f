'use client';

import { useState, type FormEvent } from 'react';
import useSWR from 'swr';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { fetchKey } from '@/lib/fetch-key';
import { PROFILE_KEY, profileBody, roleText, userProfile, type ProfileForm } from '@/lib/settings/profile';
import { saveErrorToast, SAVING_LABEL } from '@/lib/settings/save';
import { SettingsField, SettingsInput } from '../settings-field';
import { SettingsPageShell } from '../settings-page-shell';
import { SettingsReadState } from '../settings-read-state';
import { SettingsToggleRow } from '../toggle-switch';
import { useBusyAction } from '../use-busy-action';
import { PasswordCard } from './password-card';

const SHELL = {
  title: 'Your profile',
  eyebrow: 'Account',
  subtitle: "Your own name, sign-in address and password — not the business's.",
};

/** The signed-in person's own name, sign-in address, alert number and alert switches, and their password. */
export function ProfileScreen() {
  const read = useSWR(PROFILE_KEY, fetchKey, { revalidateOnFocus: false, shouldRetryOnError: false });
  if (read.data === undefined) {
    return (
      <SettingsReadState
        shell={SHELL}
        failed={Boolean(read.error)}
        errorTitle="Couldn't load your profile"
        onRetry={() => void read.mutate()}
      />
    );
  }
  const profile = userProfile(read.data);
  return (
    <SettingsPageShell {...SHELL}>
      <div data-screen="settings-profile" className="flex flex-col gap-4">
        <ProfileCard
          key={JSON.stringify(profile)}
          initial={profile}
          role={profile.role}
          onSaved={() => read.mutate()}
        />
        <PasswordCard />
      </div>
    </SettingsPageShell>
  );
}

function ProfileCard({
  initial,
  role,
  onSaved,
}: {
  initial: ProfileForm;
  role: string;
  onSaved: () => Promise<unknown>;
}) {
  const push = useToast();
  const [form, setForm] = useState<ProfileForm>(initial);
  const { busy, run } = useBusyAction();
  const set = <K extends keyof ProfileForm>(key: K, value: ProfileForm[K]) => setForm({ ...form, [key]: value });

  const save = (event: FormEvent) => {
    event.preventDefault();
    void run('profile', async () => {
      try {
        await api.updateProfile(profileBody(form));
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: "Couldn't save", errorFallback: 'Please try again.' }));
        return;
      }
      push({ kind: 'success', title: 'Profile saved' });
      await onSaved();
    });
  };

  return (
    <SectionCard title="Profile">
      <form className="flex flex-col gap-4" onSubmit={save}>
        <SettingsField label="Your name" hint="How you appear to teammates. Leave it blank to show your email instead.">
          <SettingsInput
            name="display_name"
            maxLength={120}
            placeholder="Jordan Rivera"
            value={form.display_name}
            onChange={(event) => set('display_name', event.target.value)}
          />
        </SettingsField>
        <SettingsField label="Sign-in email" hint="What you sign in with. Changing it changes your login.">
          <SettingsInput
            name="email"
            type="email"
            required
            maxLength={254}
            placeholder="you@yourbusiness.com"
            value={form.email}
            onChange={(event) => set('email', event.target.value)}
          />
        </SettingsField>
        <SettingsField
          label="Mobile for alerts"
          hint="Where Ruvo texts you when you're the one on call. Without it, alerts fall back to the owner's number."
        >
          <SettingsInput
            name="phone"
            type="tel"
            maxLength={32}
            placeholder="+1 303 555 0111"
            value={form.phone}
            onChange={(event) => set('phone', event.target.value)}
          />
        </SettingsField>
        <div className="flex flex-col gap-3">
          <div className="flex flex-col gap-0.5">
            <h3 className="text-body font-semibold text-ruvo-text">When you are on call</h3>
            <p className="text-label text-ruvo-text-secondary">
              The workspace SMS/email switches still have to be on. These only mute pages to you.
            </p>
          </div>
          <SettingsToggleRow
            label="Text my mobile"
            checked={form.sms_alerts}
            onChange={(value) => set('sms_alerts', value)}
          />
          <SettingsToggleRow
            label="Email me"
            checked={form.email_alerts}
            onChange={(value) => set('email_alerts', value)}
          />
        </div>
        <div className="flex flex-col gap-1.5">
          <span className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">Role</span>
          <span data-role="" className="text-body text-ruvo-text">
            {roleText(role)}
          </span>
        </div>
        <div className="flex justify-end">
          <Button type="submit" disabled={busy !== null}>
            {busy ? SAVING_LABEL : 'Save profile'}
          </Button>
        </div>
      </form>
    </SectionCard>
  );
}
