// Which zone the appointment screens reckon days in.
import type { DashboardSettings } from '../settings/types';
import { isKnownZone } from './dates';

const settingsZone = (settings: DashboardSettings | undefined) => settings?.settings?.timezone;

/** The workspace's zone: the settings' `timezone`, else the client's; undefined (the viewer's own) without one. */
export function workspaceZone(settings: DashboardSettings | undefined): string | undefined {
  return [settingsZone(settings), settings?.client?.timezone].find(isKnownZone);
}

/** The calendar's zone: the connected calendars' zone, else the workspace's, else UTC. */
export function calendarZone(eventsZone: unknown, settings: DashboardSettings | undefined): string {
  return [eventsZone, settingsZone(settings), settings?.client?.timezone].find(isKnownZone) ?? 'UTC';
}
