'use client';

import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { cn } from '@/lib/cn';
import { SAVING_LABEL } from '@/lib/settings/save';
import {
  connectionStatus,
  NO_PROVIDER_NOTE,
  SYNC_DIRECTIONS,
  typeField,
  type ConnectionForm,
  type TestLines,
  type TicketSyncDirection,
} from '@/lib/settings/ticketing';
import { TICKETING_PROVIDERS, ticketingProvider, type TicketingProviderId } from '@/lib/settings/ticketing-providers';
import { SettingsField, SettingsInput, SettingsSelect } from '../settings-field';
import { SettingsToggleRow } from '../toggle-switch';
import { ShareSteps } from './share-steps';
import { WalkthroughPlayer } from './walkthrough-player';

export interface ConnectionSectionProps {
  form: ConnectionForm;
  onChange(form: ConnectionForm): void;
  onChoose(provider: TicketingProviderId): void;
  /** The connection reply, when it has arrived. */
  connection: unknown;
  lines: TestLines;
  busy: string | null;
  onSave(): void;
  onTest(): void;
  onShare(address: string): void;
}

/** The optional copy-out to an outside helpdesk: the provider chips, its walkthrough, its fields and its test. */
export function ConnectionSection(props: ConnectionSectionProps) {
  const { form, onChange, onChoose, connection, lines, busy } = props;
  const status = connectionStatus(connection);
  const provider = form.provider ? ticketingProvider(form.provider) : null;
  return (
    <SectionCard title="Connect your ticketing system">
      <div className="flex flex-col gap-4">
        <p className="text-body text-ruvo-text-secondary">
          Optional. Ruvo tickets stay the source of truth. If you already use a helpdesk, Ruvo can copy each new ticket
          out. Off until you turn it on.
        </p>
        <p className="text-label text-ruvo-text-muted">
          If you handle health information, your ticketing product is outside Ruvo&apos;s agreement unless you also have
          a contract with them.
        </p>
        <div className="flex flex-wrap gap-2" role="group" aria-label="Ticketing system">
          {TICKETING_PROVIDERS.map((entry) => (
            <button
              key={entry.id}
              type="button"
              data-provider={entry.id}
              aria-pressed={form.provider === entry.id}
              onClick={() => onChoose(entry.id)}
              className={cn(
                'min-h-9 rounded-full px-3 text-body',
                form.provider === entry.id ? 'bg-ruvo-brass text-ruvo-bg' : 'bg-ruvo-surface text-ruvo-text-secondary',
              )}
            >
              {entry.title}
            </button>
          ))}
        </div>
        {provider === null ? (
          <p data-connection-note className="text-body text-ruvo-text-secondary">
            {status.note || NO_PROVIDER_NOTE}
          </p>
        ) : (
          <>
            <p className="text-body text-ruvo-text">{provider.summary}</p>
            <WalkthroughPlayer key={provider.id} provider={provider} />
            {provider.fields.map((field) => (
              <SettingsField key={field.name} label={field.label}>
                <SettingsInput
                  type={field.kind}
                  name={field.name}
                  autoComplete="off"
                  value={form.fields[field.name] ?? ''}
                  onChange={(event) => onChange(typeField(form, field.name, event.target.value))}
                />
              </SettingsField>
            ))}
            <SettingsToggleRow
              label={`Copy new tickets out to ${provider.title}`}
              hint="Ruvo still keeps its own ticket. This never blocks logging a problem."
              checked={form.enabled}
              onChange={(checked) => onChange({ ...form, enabled: checked })}
            />
            <SettingsField
              label="Copy status back"
              hint="Default is one-way out. The reverse path only copies resolved or closed."
            >
              <SettingsSelect
                value={form.direction}
                onChange={(event) => onChange({ ...form, direction: event.target.value as TicketSyncDirection })}
              >
                {SYNC_DIRECTIONS.map((direction) => (
                  <option key={direction.id} value={direction.id}>
                    {direction.label}
                  </option>
                ))}
              </SettingsSelect>
            </SettingsField>
            {lines.error ? (
              <p data-test-error role="alert" className="text-body text-ruvo-crit">
                {lines.error}
              </p>
            ) : null}
            {lines.success ? (
              <p data-test-success className="text-body text-ruvo-ok">
                {lines.success}
              </p>
            ) : null}
            {status.connectedTo && !lines.error ? (
              <p data-connected className="text-body text-ruvo-text">
                Connected to {status.connectedTo}.
              </p>
            ) : null}
            <div className="flex flex-wrap gap-2">
              <Button kind="ghost" disabled={busy !== null} onClick={props.onTest}>
                {busy === 'test' ? 'Testing…' : 'Test connection'}
              </Button>
              <Button disabled={busy !== null} onClick={props.onSave}>
                {busy === 'connection' ? SAVING_LABEL : 'Save'}
              </Button>
            </div>
            <ShareSteps provider={provider} busy={busy !== null} onShare={props.onShare} />
          </>
        )}
      </div>
    </SectionCard>
  );
}
