'use client';

import { useEffect, useState, type FormEvent } from 'react';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { saveErrorToast, SAVING_LABEL } from '@/lib/settings/save';
import {
  ADAPTER_HINT,
  adapterOptionLabel,
  adapterVerified,
  csvImportedText,
  EMPTY_CREDENTIALS,
  importedRows,
  secretsOnFile,
  UTILITY_AUTH_KINDS,
  utilityBody,
  utilityConnector,
  utilityFormFrom,
  utilityTestToast,
  type CredentialKey,
  type UtilityAuthKind,
  type UtilityConnector,
  type UtilityForm,
} from '@/lib/settings/utility-cis';
import { SettingsAdvanced } from '../settings-advanced';
import { SettingsField, SettingsInput, SettingsSecretInput, SettingsSelect } from '../settings-field';
import { SettingsToggleRow } from '../toggle-switch';
import { useBusyAction } from '../use-busy-action';

const KEEP = 'Leave blank to keep the stored value.';
const TRY_AGAIN = 'Try again.';
const AREA = 'ruvo-field w-full px-3 py-2 text-body';

/** The connector's form, its CSV import and its status; one busy flag covers save, test and import. */
export function UtilityConnectorForm({
  connector,
  record,
  webhookUrl,
  onChanged,
}: {
  connector: UtilityConnector;
  record: unknown;
  webhookUrl: string;
  onChanged: () => Promise<unknown>;
}) {
  const push = useToast();
  const [form, setForm] = useState<UtilityForm>(() => utilityFormFrom(connector));
  const [csvKind, setCsvKind] = useState<'accounts' | 'outages'>('accounts');
  const [csvText, setCsvText] = useState('');
  const { busy, run } = useBusyAction();
  // Each record that arrives fills the form anew; typed credentials are cleared by a save itself.
  useEffect(
    () => setForm((current) => ({ ...utilityFormFrom(utilityConnector(record)), credentials: current.credentials })),
    [record],
  );

  const set = <K extends keyof UtilityForm>(key: K, value: UtilityForm[K]) =>
    setForm((current) => ({ ...current, [key]: value }));
  const setCredential = (key: CredentialKey, value: string) =>
    setForm((current) => ({ ...current, credentials: { ...current.credentials, [key]: value } }));
  const credential = (key: CredentialKey) => ({
    value: form.credentials[key],
    onChange: (event: { target: { value: string } }) => setCredential(key, event.target.value),
  });

  const adapter = connector.adapters.find((item) => item.kind === form.adapter_kind);
  const verified = adapterVerified(connector, form.adapter_kind);
  const rest = form.adapter_kind === 'rest';
  const working = busy !== null;

  const save = (event: FormEvent) => {
    event.preventDefault();
    const built = utilityBody(form, verified);
    if ('error' in built) {
      push({ kind: 'error', title: built.error });
      return;
    }
    void run('save', async () => {
      try {
        await api.saveUtilityConnector(built.body);
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: "Couldn't save connector", errorFallback: TRY_AGAIN }));
        return;
      }
      setForm((current) => ({ ...current, credentials: { ...EMPTY_CREDENTIALS } }));
      await onChanged();
      push({ kind: 'success', title: 'Utility connector saved' });
    });
  };

  const test = () =>
    void run('test', async () => {
      let reply: unknown;
      try {
        reply = await api.testUtilityConnector();
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: 'Connection test failed', errorFallback: TRY_AGAIN }));
        return;
      }
      await onChanged();
      push(utilityTestToast(reply));
    });

  const importCsv = () =>
    void run('import', async () => {
      let reply: unknown;
      try {
        reply = await api.importUtilityCsv(csvKind, csvText);
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: 'CSV import failed', errorFallback: TRY_AGAIN }));
        return;
      }
      setCsvText('');
      await onChanged();
      push({ kind: 'success', title: 'CSV imported', description: csvImportedText(importedRows(reply)) });
    });

  return (
    <>
      <SectionCard title="Connector">
        <form data-utility-form="" className="flex flex-col gap-4" onSubmit={save}>
          <SettingsField label="Adapter" hint={adapter?.note || ADAPTER_HINT}>
            <SettingsSelect value={form.adapter_kind} onChange={(event) => set('adapter_kind', event.target.value)}>
              {connector.adapters.some((item) => item.kind === form.adapter_kind) ? null : (
                <option value={form.adapter_kind}>{form.adapter_kind}</option>
              )}
              {connector.adapters.map((item) => (
                <option key={item.kind} value={item.kind}>
                  {adapterOptionLabel(item)}
                </option>
              ))}
            </SettingsSelect>
          </SettingsField>
          {verified ? (
            <SettingsToggleRow
              label="Enable for this workspace"
              hint="Voice and SMS tools stay off until this is on."
              checked={form.enabled}
              onChange={(value) => set('enabled', value)}
            />
          ) : (
            <p role="note" className="text-body text-ruvo-warn">
              This adapter is a skeleton. It is not certified or tested against a live system and cannot be enabled.
            </p>
          )}
          {rest ? (
            <>
              <SettingsField
                label="Base URL"
                hint="Public https URL. Credentials are stored encrypted, not in this form later."
              >
                <SettingsInput
                  type="url"
                  placeholder="https://billing.yourutility.gov/api"
                  value={form.base_url}
                  onChange={(event) => set('base_url', event.target.value)}
                />
              </SettingsField>
              <SettingsField label="Auth">
                <SettingsSelect
                  value={form.auth_kind}
                  onChange={(event) => set('auth_kind', event.target.value as UtilityAuthKind)}
                >
                  {UTILITY_AUTH_KINDS.map(([kind, label]) => (
                    <option key={kind} value={kind}>
                      {label}
                    </option>
                  ))}
                </SettingsSelect>
              </SettingsField>
              {form.auth_kind === 'basic' ? (
                <>
                  <SettingsField label="Username">
                    <SettingsInput autoComplete="off" {...credential('username')} />
                  </SettingsField>
                  <SettingsField label="Password" hint={KEEP}>
                    <SettingsSecretInput {...credential('password')} />
                  </SettingsField>
                </>
              ) : null}
              {form.auth_kind === 'oauth2_client_credentials' ? (
                <>
                  <SettingsField label="OAuth client id">
                    <SettingsInput autoComplete="off" {...credential('oauth_client_id')} />
                  </SettingsField>
                  <SettingsField label="OAuth client secret" hint={KEEP}>
                    <SettingsSecretInput {...credential('client_secret')} />
                  </SettingsField>
                </>
              ) : null}
            </>
          ) : null}
          <SettingsAdvanced>
            {rest && form.auth_kind === 'api_key' ? (
              <SettingsField label="API key or secret" hint={KEEP}>
                <SettingsSecretInput {...credential('api_key')} />
              </SettingsField>
            ) : null}
            {rest ? (
              <SettingsField
                label="JSON field mappings"
                hint="Per-operation path, query, and map. Example: lookup_account.map.balance_cents = bal.cents"
              >
                <textarea
                  rows={10}
                  className={`${AREA} font-mono`}
                  value={form.mappings}
                  onChange={(event) => set('mappings', event.target.value)}
                />
              </SettingsField>
            ) : null}
            <SettingsField
              label="OMS webhook URL"
              hint="Paste this in the outage system. Your IT person signs POSTs with X-Ruvo-Signature."
            >
              <SettingsInput readOnly value={webhookUrl} onFocus={(event) => event.currentTarget.select()} />
            </SettingsField>
            {form.adapter_kind === 'webhook' ? (
              <SettingsField label="OMS webhook secret" hint={KEEP}>
                <SettingsSecretInput {...credential('webhook_secret')} />
              </SettingsField>
            ) : null}
          </SettingsAdvanced>
          <div className="flex flex-wrap justify-end gap-2">
            <Button kind="ghost" disabled={working || !verified || !form.enabled} onClick={test}>
              Test connection
            </Button>
            <Button type="submit" disabled={working}>
              {busy === 'save' ? SAVING_LABEL : 'Save'}
            </Button>
          </div>
        </form>
      </SectionCard>
      {form.adapter_kind === 'csv' || form.adapter_kind === 'webhook' ? (
        <SectionCard title="CSV upload">
          <div data-csv-import="" className="flex flex-col gap-4">
            <p className="text-body text-ruvo-text-secondary">
              Many small utilities export accounts and outages as CSV. Paste that file here. This is not a live SFTP
              session.
            </p>
            <SettingsField label="File kind">
              <SettingsSelect
                value={csvKind}
                onChange={(event) => setCsvKind(event.target.value as 'accounts' | 'outages')}
              >
                <option value="accounts">Accounts</option>
                <option value="outages">Outages</option>
              </SettingsSelect>
            </SettingsField>
            <SettingsField label="CSV">
              <textarea
                rows={8}
                className={`${AREA} font-mono`}
                value={csvText}
                onChange={(event) => setCsvText(event.target.value)}
              />
            </SettingsField>
            <div className="flex justify-end">
              <Button disabled={working || csvText.trim() === ''} onClick={importCsv}>
                Import CSV
              </Button>
            </div>
          </div>
        </SectionCard>
      ) : null}
      <SectionCard title="Status">
        <dl data-utility-status="" className="grid grid-cols-[auto_1fr] gap-x-4 gap-y-1 text-body">
          <dt className="text-ruvo-text-secondary">Last sync</dt>
          <dd className="text-ruvo-text">{connector.last_sync_at}</dd>
          <dt className="text-ruvo-text-secondary">Last error</dt>
          <dd className="text-ruvo-text">{connector.last_error}</dd>
          <dt className="text-ruvo-text-secondary">Secrets on file</dt>
          <dd className="text-ruvo-text">{secretsOnFile(connector)}</dd>
        </dl>
      </SectionCard>
    </>
  );
}
