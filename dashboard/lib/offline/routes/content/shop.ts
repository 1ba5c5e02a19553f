// What the content routes read about the workspace: the shop's facts from the settings, the content cache bucket
// of the workspace, and dates in the workspace's own zone.

import { dateInZone, isKnownZone } from '../../../appointments/dates';
import type { BackendContext } from '../../context';
import { createContentCache, type ContentCacheStore } from '../../content-cache';
import { documentSettings } from '../../document';
import { trimmedText, type JsonObject } from '../../json';
import { serviceNames } from '../../seed';

export interface ShopFacts {
  readonly clientId: string;
  /** The settings' business name, or null when blank. */
  readonly businessName: string | null;
  /** Trimmed; empty when none is stored. */
  readonly city: string;
  readonly services: string[];
  /** Trimmed, as stored; empty when none is stored. */
  readonly profession: string;
  readonly settings: JsonObject;
}

export function shopFacts(context: BackendContext): ShopFacts {
  const doc = context.documents.loadDocument();
  const settings = documentSettings(doc);
  return {
    clientId: doc.client_id,
    businessName: trimmedText(settings.business_name),
    city: trimmedText(settings.city) ?? '',
    services: serviceNames(settings.services),
    profession: trimmedText(settings.primary_profession) ?? '',
    settings,
  };
}

export function contentCacheOf(context: BackendContext): ContentCacheStore {
  return createContentCache(context.storage, context.logger);
}

/** This month in UTC as "YYYY-MM". */
export function monthKey(ms: number): string {
  return new Date(ms).toISOString().slice(0, 7);
}

/** Today's date in the workspace's zone, as "YYYY-MM-DD". */
export function localDate(context: BackendContext): string {
  const zone = context.workspaceTimezone();
  return dateInZone(context.times.nowMs(), isKnownZone(zone) ? zone : 'UTC');
}
