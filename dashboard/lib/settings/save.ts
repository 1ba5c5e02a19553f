// The one way a settings screen saves: a flat partial PATCH of /v1/dashboard/settings, a toast for the outcome,
// and a revalidation of the shared record so every mounted reader refreshes. A save that is already running
// swallows further submits.
import { ApiError } from '../api/errors';
import type { ToastInput } from '../toasts';
import type { WorkspaceSettings } from './types';

export const SAVE_FAILED_TITLE = 'Save failed';
export const SAVE_FAILED_FALLBACK = "Couldn't save changes.";
export const SAVING_LABEL = 'Saving…';

export interface SettingsBodyOptions {
  /** Text keys that may be empty: a blank value is sent as null. Other texts are sent trimmed. */
  optional?: readonly string[];
  /** Keys the service never returns: a blank or null value is left out, so the stored one stays. */
  secrets?: readonly string[];
}

/**
 * The PATCH body of the keys a screen edits: texts trimmed, blank optional texts null, blank or null secrets left out
 * (a null would wipe the stored secret), lists copied whole (they replace the stored list). The body is flat: keys
 * are workspace settings themselves.
 */
export function settingsBody(values: WorkspaceSettings, options: SettingsBodyOptions = {}): WorkspaceSettings {
  const optional = new Set(options.optional ?? []);
  const secrets = new Set(options.secrets ?? []);
  const body: WorkspaceSettings = {};
  for (const [key, value] of Object.entries(values)) {
    if (value === undefined || (value === null && secrets.has(key))) continue;
    if (typeof value === 'string') {
      const text = value.trim();
      if (text === '' && secrets.has(key)) continue;
      body[key] = text === '' && optional.has(key) ? null : text;
    } else if (Array.isArray(value)) {
      body[key] = [...value];
    } else {
      body[key] = value;
    }
  }
  return body;
}

export interface SaveSettingsDeps {
  /** PATCH /v1/dashboard/settings with the body (the API client's `patchSettings`). */
  patch(body: WorkspaceSettings): Promise<unknown>;
  push(toast: ToastInput): unknown;
  /** Revalidates the cached record under /v1/dashboard/settings. */
  revalidate(): unknown;
}

export interface SaveTexts {
  /** The success toast, or a function of the reply that gives it. */
  success: ToastInput | ((reply: unknown) => ToastInput);
  errorTitle?: string;
  errorFallback?: string;
}

export type SaveOutcome =
  { status: 'saved'; reply: unknown } | { status: 'failed'; error: unknown } | { status: 'ignored' };

/** The error toast of a failed save: the API's message when there is one, else the screen's fallback. */
export function saveErrorToast(
  error: unknown,
  texts: Pick<SaveTexts, 'errorTitle' | 'errorFallback'> = {},
): ToastInput {
  return {
    kind: 'error',
    title: texts.errorTitle ?? SAVE_FAILED_TITLE,
    description:
      error instanceof ApiError && error.message ? error.message : (texts.errorFallback ?? SAVE_FAILED_FALLBACK),
  };
}

export interface SettingsSaver {
  save(body: WorkspaceSettings, texts: SaveTexts): Promise<SaveOutcome>;
  readonly saving: boolean;
}

/** A saver for one screen: one save at a time; `onBusy` hears when a save starts and ends. */
export function createSettingsSaver(
  deps: SaveSettingsDeps,
  onBusy: (saving: boolean) => void = () => {},
): SettingsSaver {
  let saving = false;
  const setSaving = (value: boolean) => {
    saving = value;
    onBusy(value);
  };
  return {
    get saving() {
      return saving;
    },
    async save(body, texts) {
      if (saving) return { status: 'ignored' };
      setSaving(true);
      try {
        let reply: unknown;
        try {
          reply = await deps.patch(body);
        } catch (error) {
          deps.push(saveErrorToast(error, texts));
          return { status: 'failed', error };
        }
        deps.push(typeof texts.success === 'function' ? texts.success(reply) : texts.success);
        // The save stands even if a reader fails to refresh.
        try {
          await deps.revalidate();
        } catch {
          // The next read of the record brings it in.
        }
        return { status: 'saved', reply };
      } finally {
        setSaving(false);
      }
    },
  };
}
