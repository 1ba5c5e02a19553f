'use client';

import Link from 'next/link';
import { useState } from 'react';
import useSWR, { useSWRConfig } from 'swr';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import { fetchKey } from '@/lib/fetch-key';
import { routePath } from '@/lib/routes';
import { saveErrorToast } from '@/lib/settings/save';
import {
  connectionBody,
  connectionFromSettings,
  CONNECTION_KEY,
  EMPTY_CONNECTION,
  layMaskedFields,
  NO_TEST_LINES,
  switchesFormOf,
  testLines,
  type ConnectionForm,
  type TestLines,
} from '@/lib/settings/ticketing';
import { SETTINGS_KEY } from '@/lib/settings/types';
import { SettingsPageShell } from '../settings-page-shell';
import { useBusyAction } from '../use-busy-action';
import { useDashboardSettings } from '../use-dashboard-settings';
import { useRecordForm } from '../use-record-form';
import { ConnectionSection } from './connection-section';
import { SwitchesForm } from './switches-form';

type Slot = 'switches' | 'connection' | 'test' | 'share';

/**
 * The connection form, filled from the settings record and the connection reply whenever either brings new
 * content, without overwriting what the user typed.
 */
function useConnectionForm(record: unknown, reply: unknown) {
  const [form, setForm] = useState<ConnectionForm>(EMPTY_CONNECTION);
  const [seen, setSeen] = useState<{ record?: string; reply?: string }>({});
  const recordText = record === undefined ? undefined : JSON.stringify(record);
  const replyText = reply === undefined ? undefined : JSON.stringify(reply);
  if (recordText !== seen.record || replyText !== seen.reply) {
    let next = form;
    if (recordText !== undefined && recordText !== seen.record) {
      next = connectionFromSettings(next, record as Record<string, unknown>);
    }
    if (replyText !== undefined && replyText !== seen.reply) {
      next = layMaskedFields(next, (reply as { masked_fields?: unknown }).masked_fields);
    }
    setSeen({ record: recordText, reply: replyText });
    setForm(next);
  }
  return [form, setForm] as const;
}

/** The ticket queue's settings, and the optional copy-out of new tickets to an outside helpdesk. */
export function TicketingScreen() {
  const push = useToast();
  const { mutate } = useSWRConfig();
  const settings = useDashboardSettings();
  const record = settings.data?.settings;
  const connection = useSWR(CONNECTION_KEY, fetchKey, { revalidateOnFocus: false });
  const switches = useRecordForm(record, switchesFormOf);
  const [form, setForm] = useConnectionForm(record, connection.data);
  const [lines, setLines] = useState<TestLines>(NO_TEST_LINES);
  const { busy, run } = useBusyAction<Slot>();

  const saveSwitches = () =>
    run('switches', async () => {
      try {
        await api.patchSettings({ ...switches.form });
      } catch (error) {
        push(saveErrorToast(error, { errorFallback: "Couldn't save settings." }));
        return;
      }
      push({ kind: 'success', title: 'Ticket settings saved' });
      await mutate(SETTINGS_KEY);
    });

  const saveConnection = () =>
    run('connection', async () => {
      try {
        await api.saveTicketingConnection(connectionBody(form));
      } catch (error) {
        push(saveErrorToast(error, { errorFallback: "Couldn't save that connection." }));
        return;
      }
      push({ kind: 'success', title: 'Ticketing connection saved' });
      await Promise.all([mutate(SETTINGS_KEY), connection.mutate()]);
    });

  const test = () =>
    run('test', async () => {
      setLines(NO_TEST_LINES);
      try {
        await api.saveTicketingConnection(connectionBody(form));
        setLines(testLines(await api.testTicketingConnection()));
      } catch (error) {
        setLines({ success: '', error: apiMessageOr(error, "Couldn't test that connection.") });
      }
      await connection.mutate();
    });

  const share = (address: string) =>
    run('share', async () => {
      try {
        await api.shareTicketingSteps(form.provider, address);
        push({ kind: 'success', title: 'Steps sent', description: `We emailed ${address}.` });
      } catch (error) {
        push({ kind: 'error', title: 'Not sent', description: apiMessageOr(error, "Couldn't send those steps.") });
      }
    });

  return (
    <SettingsPageShell
      eyebrow="Settings"
      title="Tickets"
      subtitle="Ruvo's own queue. Off until you turn it on. No other helpdesk required."
      nextHref={routePath('tickets')}
      nextLabel="Open the ticket queue"
    >
      <div data-screen="settings-ticketing" className="flex flex-col gap-4">
        <SwitchesForm
          form={record === undefined ? null : switches.form}
          onChange={switches.setForm}
          onSave={() => void saveSwitches()}
          busy={busy !== null}
          saving={busy === 'switches'}
        />
        <ConnectionSection
          form={form}
          onChange={setForm}
          onChoose={(provider) => {
            setLines(NO_TEST_LINES);
            setForm((current) => ({ ...current, provider }));
          }}
          connection={connection.data}
          lines={lines}
          busy={busy}
          onSave={() => void saveConnection()}
          onTest={() => void test()}
          onShare={share}
        />
        <Link
          href={routePath('tickets')}
          className="self-start text-body font-medium text-ruvo-brass hover:text-ruvo-text"
        >
          Open the ticket queue
        </Link>
      </div>
    </SettingsPageShell>
  );
}
