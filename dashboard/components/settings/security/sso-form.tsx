'use client';

import { useEffect, useState, type FormEvent } from 'react';
import useSWR from 'swr';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { fetchKey } from '@/lib/fetch-key';
import { roleLabel } from '@/lib/settings/staff';
import { saveErrorToast, SAVING_LABEL } from '@/lib/settings/save';
import {
  EMPTY_SSO_FORM,
  samlXmlRequired,
  SSO_KEY,
  SSO_PROVIDERS,
  SSO_ROLES,
  ssoBody,
  ssoFormFrom,
  ssoRecord,
  ssoTestToast,
  type SsoForm as SsoFormValues,
  type SsoProvider,
  type SsoRole,
} from '@/lib/settings/sign-in-security';
import { SettingsField, SettingsInput, SettingsSecretInput, SettingsSelect } from '../settings-field';
import { SettingsToggleRow } from '../toggle-switch';
import type { SecurityBusy } from './security-screen';

const CONTROL = 'ruvo-field min-h-24 w-full px-3 py-2 text-body font-mono';

function Fact({ label, value }: { label: string; value: string }) {
  return (
    <div className="flex flex-col gap-0.5">
      <span className="text-label uppercase tracking-wide text-ruvo-text-secondary">{label}</span>
      <code className="break-all font-mono text-label text-ruvo-text">{value}</code>
    </div>
  );
}

/** The workspace's single sign-on provider: SAML metadata or OIDC client, allowed domains, and enforcement. */
export function SsoForm({ busy }: { busy: SecurityBusy }) {
  const push = useToast();
  const read = useSWR(SSO_KEY, fetchKey, { revalidateOnFocus: false, shouldRetryOnError: false });
  const record = read.data === undefined ? null : ssoRecord(read.data);
  const [form, setForm] = useState<SsoFormValues>(EMPTY_SSO_FORM);
  const set = <K extends keyof SsoFormValues>(key: K, value: SsoFormValues[K]) => setForm({ ...form, [key]: value });
  const working = busy.busy !== null;

  // Each record that arrives (the first read, and the reload after a save) fills the form anew.
  useEffect(() => {
    if (read.data !== undefined) setForm(ssoFormFrom(ssoRecord(read.data)));
  }, [read.data]);

  const save = (event: FormEvent) => {
    event.preventDefault();
    void busy.run('sso-save', async () => {
      try {
        await api.putSsoSettings(ssoBody(form));
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: "Couldn't save SSO", errorFallback: 'Try again.' }));
        return;
      }
      setForm((current) => ({ ...current, oidc_client_secret: '' }));
      push({ kind: 'success', title: 'SSO settings saved' });
      await read.mutate();
    });
  };

  const test = () =>
    void busy.run('sso-test', async () => {
      try {
        push(ssoTestToast(await api.testSso()));
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: "Couldn't test connection", errorFallback: 'Try again.' }));
      }
    });

  const configured = record?.configured === true;
  return (
    <form data-sso="" className="flex flex-col gap-4" onSubmit={save}>
      <div className="flex flex-col gap-1">
        <h3 className="text-body font-semibold text-ruvo-text">Single sign-on (SAML or OIDC)</h3>
        <p className="text-label text-ruvo-text-secondary">
          Off until you save a provider. Enforcing SSO never locks the owner out — password + authenticator always works
          as break-glass.
        </p>
      </div>
      {record ? (
        <div data-sso-facts="" className="flex flex-col gap-2">
          <Fact label="SP metadata" value={record.metadata_url} />
          <Fact label="ACS" value={record.acs_url} />
          <Fact label="OIDC redirect" value={record.oidc_redirect_uri} />
        </div>
      ) : null}
      <SettingsField label="Provider">
        <SettingsSelect
          value={form.provider_type}
          onChange={(event) => set('provider_type', event.target.value as SsoProvider)}
        >
          {SSO_PROVIDERS.map((provider) => (
            <option key={provider.value} value={provider.value}>
              {provider.label}
            </option>
          ))}
        </SettingsSelect>
      </SettingsField>
      <SettingsField label="Allowed email domains" hint="Comma-separated. JIT users must match one of these.">
        <SettingsInput
          required
          placeholder="yourbusiness.com, yourbusiness.co"
          value={form.domains}
          onChange={(event) => set('domains', event.target.value)}
        />
      </SettingsField>
      <SettingsField label="Default role for new SSO users">
        <SettingsSelect
          value={form.default_role}
          onChange={(event) => set('default_role', event.target.value as SsoRole)}
        >
          {SSO_ROLES.map((role) => (
            <option key={role} value={role}>
              {roleLabel(role)}
            </option>
          ))}
        </SettingsSelect>
      </SettingsField>
      {form.provider_type === 'saml' ? (
        <>
          <SettingsField label="IdP metadata URL" hint="Optional HTTPS URL. Leave blank if you paste XML below.">
            <SettingsInput
              type="url"
              placeholder="https://idp.example.com/app/metadata"
              value={form.saml_metadata_url}
              onChange={(event) => set('saml_metadata_url', event.target.value)}
            />
          </SettingsField>
          <SettingsField
            label="IdP metadata XML"
            hint={
              configured
                ? 'Leave blank to keep the stored metadata.'
                : 'Paste the metadata document from Okta, Entra, or Google.'
            }
          >
            <textarea
              className={CONTROL}
              required={samlXmlRequired(form, configured)}
              value={form.saml_metadata_xml}
              onChange={(event) => set('saml_metadata_xml', event.target.value)}
            />
          </SettingsField>
        </>
      ) : (
        <>
          <SettingsField label="OIDC issuer">
            <SettingsInput
              required
              placeholder="https://login.microsoftonline.com/your-tenant-id/v2.0"
              value={form.oidc_issuer}
              onChange={(event) => set('oidc_issuer', event.target.value)}
            />
          </SettingsField>
          <SettingsField label="Client ID">
            <SettingsInput
              required
              value={form.oidc_client_id}
              onChange={(event) => set('oidc_client_id', event.target.value)}
            />
          </SettingsField>
          <SettingsField
            label="Client secret"
            hint={record?.oidc_client_secret_set ? 'Leave blank to keep the stored secret.' : undefined}
          >
            <SettingsSecretInput
              value={form.oidc_client_secret}
              onChange={(event) => set('oidc_client_secret', event.target.value)}
            />
          </SettingsField>
        </>
      )}
      <SettingsToggleRow
        label="Require SSO for staff"
        hint="Off by default. Owners can always use password + MFA. Staff must use the IdP."
        checked={form.enforce_sso}
        onChange={(value) => set('enforce_sso', value)}
      />
      {form.enforce_sso ? (
        <p role="status" className="text-label text-ruvo-warn">
          Staff password login will be blocked. Keep an owner authenticator enrolled before you turn this on. Owners
          keep password + MFA as break-glass.
        </p>
      ) : null}
      <div className="flex flex-wrap justify-end gap-2">
        <Button kind="ghost" disabled={working || !configured} onClick={test}>
          Test connection
        </Button>
        <Button type="submit" disabled={working}>
          {busy.busy === 'sso-save' ? SAVING_LABEL : 'Save SSO'}
        </Button>
      </div>
    </form>
  );
}
