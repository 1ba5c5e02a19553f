// The ticketing settings screen: the queue's own switches, the connection to an outside helpdesk as the screen
// holds it, the body it sends, what a test says, and the letter of set-up steps for the business's IT person.
import { DASHBOARD_API as D } from '../api/paths';
import { isTicketingProvider, type TicketingProvider, type TicketingProviderId } from './ticketing-providers';
import type { WorkspaceSettings } from './types';

export const CONNECTION_KEY = `${D}/ticketing/connection`;

export type TicketAssignmentRule = 'unassigned' | 'owner' | 'on_call';
export type TicketSyncDirection = 'outbound' | 'bidirectional';

export const ASSIGNMENT_RULES: readonly { id: TicketAssignmentRule; label: string }[] = [
  { id: 'unassigned', label: 'Leave unassigned' },
  { id: 'owner', label: 'Assign to the shop owner' },
  { id: 'on_call', label: 'Assign to whoever is on call' },
];

export const SYNC_DIRECTIONS: readonly { id: TicketSyncDirection; label: string }[] = [
  { id: 'outbound', label: 'One-way out (recommended)' },
  { id: 'bidirectional', label: 'Also copy resolved/closed status back' },
];

/** The queue's own switches: the first form. */
export interface TicketingSwitchesForm {
  ticketing_enabled: boolean;
  ticketing_notify_caller: boolean;
  ticketing_assignment_rule: TicketAssignmentRule;
}

export function switchesFormOf(settings: WorkspaceSettings | undefined): TicketingSwitchesForm {
  const rule = settings?.ticketing_assignment_rule;
  return {
    ticketing_enabled: settings?.ticketing_enabled === true,
    // Texting the caller is on unless it was turned off.
    ticketing_notify_caller: settings?.ticketing_notify_caller !== false,
    ticketing_assignment_rule: ASSIGNMENT_RULES.some((entry) => entry.id === rule)
      ? (rule as TicketAssignmentRule)
      : 'unassigned',
  };
}

/** The connection as the screen holds it; the field map is one map across providers. */
export interface ConnectionForm {
  provider: TicketingProviderId | '';
  enabled: boolean;
  direction: TicketSyncDirection;
  fields: Record<string, string>;
  /** Fields the user has typed into: nothing read later overwrites them. */
  typed: readonly string[];
}

export const EMPTY_CONNECTION: ConnectionForm = {
  provider: '',
  enabled: false,
  direction: 'outbound',
  fields: {},
  typed: [],
};

/** Takes the connection's stored choices from the settings record, keeping an e-mail-to address the user typed. */
export function connectionFromSettings(form: ConnectionForm, settings: WorkspaceSettings | undefined): ConnectionForm {
  const provider = settings?.ticketing_sync_provider;
  const direction = settings?.ticketing_sync_direction;
  const emailTo = settings?.ticketing_sync_email_to;
  return {
    ...form,
    provider: isTicketingProvider(provider) ? provider : '',
    enabled: settings?.ticketing_sync_enabled === true,
    direction: direction === 'bidirectional' ? 'bidirectional' : 'outbound',
    fields: form.typed.includes('email_to')
      ? form.fields
      : { ...form.fields, email_to: typeof emailTo === 'string' ? emailTo : '' },
  };
}

/** Lays the masked stored values under the field map: a field the user typed keeps what they typed. */
export function layMaskedFields(form: ConnectionForm, masked: unknown): ConnectionForm {
  if (typeof masked !== 'object' || masked === null || Array.isArray(masked)) return form;
  const fields = { ...form.fields };
  for (const [name, value] of Object.entries(masked)) {
    if (typeof value === 'string' && !form.typed.includes(name)) fields[name] = value;
  }
  return { ...form, fields };
}

/** The form after the user typed into a field. */
export function typeField(form: ConnectionForm, name: string, value: string): ConnectionForm {
  return {
    ...form,
    fields: { ...form.fields, [name]: value },
    typed: form.typed.includes(name) ? form.typed : [...form.typed, name],
  };
}

/** The PUT body: copy-out is on only with a chosen provider, and the whole field map goes along. */
export function connectionBody(form: ConnectionForm) {
  return {
    provider: form.provider,
    enabled: form.provider !== '' && form.enabled,
    direction: form.direction,
    email_to: form.fields.email_to ?? '',
    fields: { ...form.fields },
  };
}

export interface TestLines {
  success: string;
  error: string;
}

export const NO_TEST_LINES: TestLines = { success: '', error: '' };

/** The result lines of a connection test's reply. */
export function testLines(reply: unknown): TestLines {
  const outcome = typeof reply === 'object' && reply !== null ? (reply as Record<string, unknown>) : {};
  const text = (value: unknown) => (typeof value === 'string' ? value : '');
  if (outcome.ok === true) return { success: text(outcome.message) || 'Connected.', error: '' };
  return { success: '', error: text(outcome.error) || "Couldn't connect. Check the details." };
}

/** The connection reply as the screen reads it. */
export function connectionStatus(reply: unknown): { connectedTo: string; note: string } {
  const view = typeof reply === 'object' && reply !== null ? (reply as Record<string, unknown>) : {};
  const name = typeof view.display_name === 'string' ? view.display_name : '';
  return {
    connectedTo: view.connected === true ? name : '',
    note: typeof view.note === 'string' ? view.note : '',
  };
}

export const NO_PROVIDER_NOTE = 'Pick a system only if you already use one. Most shops never need this.';

/** The letter the service e-mails to the IT person, as the screen previews it. */
export function shareLetter(provider: TicketingProvider, shop: string): string {
  const name = shop.trim() || 'the shop';
  return [
    `Please connect ${provider.title} to Ruvo for ${name}.`,
    '',
    'Ruvo already logs tickets in its own queue. This only copies each open ticket out to your existing system.',
    '',
    ...provider.steps.map((step, index) => `${index + 1}. ${step}`),
    '',
    'When you have the keys, paste them in Ruvo under Settings → Tickets. Do not email the keys back.',
  ].join('\n');
}

/** The walkthrough's step after `step`, wrapping to the first after the last. */
export const nextStep = (step: number, count: number) => (count > 0 ? (step + 1) % count : 0);

/** How long the walkthrough shows each step while it plays. */
export const WALKTHROUGH_STEP_MS = 4_500;
