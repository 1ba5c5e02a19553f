// The ticket queue's own copy of the ticketing switches. Like the queue itself it lives in memory: it starts off
// on every page load, whatever the stored settings say, and settings saves during the page's life update it.

import type { JsonObject } from './json';

export interface TicketingSwitches {
  ticketing_enabled: boolean;
  ticketing_notify_caller: boolean;
  ticketing_assignment_rule: string;
  ticketing_sync_enabled: boolean;
  ticketing_sync_provider: string;
  ticketing_sync_direction: string;
  ticketing_sync_email_to: string;
}

export const TICKETING_KEYS: readonly (keyof TicketingSwitches)[] = [
  'ticketing_enabled',
  'ticketing_notify_caller',
  'ticketing_assignment_rule',
  'ticketing_sync_enabled',
  'ticketing_sync_provider',
  'ticketing_sync_direction',
  'ticketing_sync_email_to',
];

export interface TicketSwitchStore {
  current(): TicketingSwitches;
  /** Takes already-checked values: a boolean for the three switches, a text for the others. */
  update(changes: Partial<TicketingSwitches> | JsonObject): void;
}

/** Tickets off, and nothing copied out: how a new workspace and every page load start. */
export const TICKETING_DEFAULTS: Readonly<TicketingSwitches> = {
  ticketing_enabled: false,
  ticketing_notify_caller: true,
  ticketing_assignment_rule: 'unassigned',
  ticketing_sync_enabled: false,
  ticketing_sync_provider: '',
  ticketing_sync_direction: 'outbound',
  ticketing_sync_email_to: '',
};

export function createTicketSwitchStore(): TicketSwitchStore {
  let switches: TicketingSwitches = { ...TICKETING_DEFAULTS };
  return {
    current: () => ({ ...switches }),
    update(changes) {
      const next: TicketingSwitches = { ...switches };
      const given = changes as JsonObject;
      for (const key of TICKETING_KEYS) {
        const value = given[key];
        if (typeof value === typeof next[key]) (next as unknown as JsonObject)[key] = value;
      }
      switches = next;
    },
  };
}
