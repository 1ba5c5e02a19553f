// The answering mode's calls.
import { DASHBOARD_API as D } from '../api/paths';
import { post, type ApiFetch } from '../api/request-options';
import { switchReason, type OperatingMode } from './modes';

export function answeringApi(apiFetch: ApiFetch) {
  return {
    operatingMode: <T = unknown>() => apiFetch<T>(`${D}/admin/mode`),
    /** Network-only where the switch must reach the service itself (the set-up wizard's go-live). */
    setOperatingMode: <T = unknown>(
      mode: OperatingMode,
      reason: string = switchReason(mode),
      options: { requireNetwork?: boolean } = {},
    ) => apiFetch<T>(`${D}/admin/mode`, post({ mode, reason }, options.requireNetwork ? { requireNetwork: true } : {})),
  };
}
