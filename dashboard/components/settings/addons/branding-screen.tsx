'use client';

import { useEffect, useState } from 'react';
import { AddonSettingsPageShell } from '@/components/settings/settings-page-shell';
import { Button } from '@/components/ui/button';
import { Card, SectionCard } from '@/components/ui/card';
import { MailLink } from '@/components/ui/mail-link';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import { brandingForm, brandingPatch, type BrandingForm } from '@/lib/addons/payload';
import { deployment } from '@/lib/deployment';
import { AddonSkeleton, ChecklistRow } from './addon-parts';
import { useAddon } from './use-addon';

/** Brand colours and logo for the chat widget, and a custom domain and sending address asked of the team. */
export function BrandingScreen() {
  const toast = useToast();
  const addon = useAddon('branding');
  const [form, setForm] = useState<BrandingForm>(() => brandingForm({}));
  const [saving, setSaving] = useState(false);
  const { payload } = addon;
  useEffect(() => setForm(brandingForm(payload)), [payload]);

  const set = (key: keyof BrandingForm) => (event: React.ChangeEvent<HTMLInputElement>) =>
    setForm((now) => ({ ...now, [key]: event.target.value }));

  const save = async () => {
    if (saving) return;
    setSaving(true);
    try {
      await api.patchAddonSettings('branding', brandingPatch(form));
      toast({ kind: 'success', title: 'Branding saved' });
      await addon.reread();
    } catch (error) {
      toast({ kind: 'error', title: 'Save failed', description: apiMessageOr(error, "Couldn't save branding.") });
    } finally {
      setSaving(false);
    }
  };

  return (
    <AddonSettingsPageShell
      eyebrow="Add-on · Brand & domain"
      title="Your name on every surface."
      kicker="Your colours and logo are applied to the chat widget as soon as you save. A custom domain and sending address are requests our team wires up."
    >
      <div data-screen="settings-branding" className="flex flex-col gap-4">
        <div className="grid gap-3 md:grid-cols-2">
          <Card tone="warm">
            <p className="ruvo-eyebrow">White label</p>
            <p className="mt-2 text-body text-ruvo-text">
              Outgoing SMS, web chat, and email all carry your business name and colors. Replies route to you.
            </p>
          </Card>
          <Card>
            <p className="ruvo-eyebrow">Quick start</p>
            <p className="mt-2 text-body text-ruvo-text">
              Three things to set up. Most clients finish this in under five minutes.
            </p>
          </Card>
        </div>
        {addon.loading ? (
          <AddonSkeleton />
        ) : (
          <SectionCard title="Branding checklist">
            <ChecklistRow title="Logo URL" hint="PNG or SVG · transparent background recommended.">
              <input
                type="url"
                name="logo_url"
                aria-label="Logo URL"
                placeholder="https://yourshop.com/logo.png"
                value={form.logo_url}
                onChange={set('logo_url')}
                className="ruvo-field min-h-11 px-3"
              />
            </ChecklistRow>
            <ChecklistRow title="Primary + accent" hint="Ruvo enforces a passable contrast ratio on outbound surfaces.">
              <input
                type="color"
                name="primary_color"
                aria-label="Primary brand color"
                value={form.primary_color}
                onChange={set('primary_color')}
                className="h-11 w-14"
              />
              <input
                type="color"
                name="accent_color"
                aria-label="Accent brand color"
                value={form.accent_color}
                onChange={set('accent_color')}
                className="h-11 w-14"
              />
            </ChecklistRow>
            <ChecklistRow
              title="Custom domain"
              hint="For example chat.yourshop.com. Saved as a request -- we send CNAME instructions when we set it up."
            >
              <input
                type="text"
                name="custom_domain"
                aria-label="Custom domain"
                placeholder="chat.yourshop.com"
                value={form.custom_domain}
                onChange={set('custom_domain')}
                className="ruvo-field min-h-11 px-3"
              />
            </ChecklistRow>
            <ChecklistRow
              title="From-address"
              hint="The address you want mail to come from. Verify a sending domain under Settings → Messaging channels to make it live."
            >
              <input
                type="email"
                name="from_address"
                aria-label="From-address"
                placeholder="hello@yourshop.com"
                value={form.from_address}
                onChange={set('from_address')}
                className="ruvo-field min-h-11 px-3"
              />
            </ChecklistRow>
            <div className="mt-4 flex flex-col gap-2">
              <Button className="self-start" disabled={saving} onClick={() => void save()}>
                {saving ? 'Saving…' : 'Save branding'}
              </Button>
              <p className="text-label text-ruvo-text-secondary">
                Need a hand with assets? Email{' '}
                <MailLink
                  address={deployment.mailboxes.support}
                  subject="White-label branding setup"
                  className="text-ruvo-brass hover:text-ruvo-text"
                />
              </p>
            </div>
          </SectionCard>
        )}
      </div>
    </AddonSettingsPageShell>
  );
}
