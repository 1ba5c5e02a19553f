// The kinds of owner alert, in the order the alert settings list them, and that screen's defaults.

export const OWNER_ALERT_KINDS = [
  'booking',
  'missed_call',
  'transfer_request',
  'new_lead',
  'inbound_message',
  'payment_problem',
  'ticket',
] as const;

export type OwnerAlertKind = (typeof OWNER_ALERT_KINDS)[number];

export const OWNER_ALERT_TEXTS: Readonly<Record<OwnerAlertKind, { readonly label: string; readonly hint: string }>> = {
  booking: { label: 'New booking', hint: 'Someone booked an appointment.' },
  missed_call: { label: 'Missed call / voicemail', hint: 'A caller reached voicemail or hung up unanswered.' },
  transfer_request: { label: 'Transfer request', hint: 'A caller asked to talk to a person, or the transfer failed.' },
  new_lead: { label: 'New web-chat lead', hint: 'A visitor started a conversation on your site.' },
  inbound_message: { label: 'Inbound web chat', hint: 'A website chat needs a reply.' },
  payment_problem: { label: 'Payment problem', hint: 'Ruvo could not charge your subscription.' },
  ticket: { label: 'New ticket', hint: 'A caller reported a problem.' },
};

export type OwnerAlertSettings = Record<OwnerAlertKind, boolean> & {
  quiet_hours_enabled: boolean;
  quiet_hours_start: string | null;
  quiet_hours_end: string | null;
  timezone: string | null;
};

export const OWNER_ALERT_SETTINGS_DEFAULTS: Readonly<OwnerAlertSettings> = {
  booking: true,
  missed_call: true,
  transfer_request: true,
  new_lead: true,
  inbound_message: true,
  payment_problem: true,
  ticket: true,
  quiet_hours_enabled: false,
  quiet_hours_start: null,
  quiet_hours_end: null,
  timezone: null,
};

/** A partial record over the defaults; later keys win. */
export function withAlertDefaults(...partials: readonly (Partial<OwnerAlertSettings> | null | undefined)[]) {
  return Object.assign({}, OWNER_ALERT_SETTINGS_DEFAULTS, ...partials) as OwnerAlertSettings;
}
