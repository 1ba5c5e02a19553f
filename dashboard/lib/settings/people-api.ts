// The calls of the screens about people and the account: staff access, the data export's deletion status, the chat
// widget and the utility billing connector.
import { DASHBOARD_API as D, seg } from '../api/paths';
import { del, post, withBody, type ApiFetch } from '../api/request-options';

export function peopleApi(apiFetch: ApiFetch) {
  return {
    staffOverview: <T = unknown>() => apiFetch<T>(`${D}/staff`),
    inviteStaff: <T = unknown>(email: string, role: string) => apiFetch<T>(`${D}/staff/invite`, post({ email, role })),
    revokeStaffInvite: <T = unknown>(id: string) => apiFetch<T>(`${D}/staff/invite/${seg(id)}/revoke`, post()),
    changeStaffRole: <T = unknown>(id: string, role: string) =>
      apiFetch<T>(`${D}/staff/${seg(id)}`, withBody('PATCH', { role })),
    removeStaff: <T = unknown>(id: string) => apiFetch<T>(`${D}/staff/${seg(id)}`, del),
    setStaffOnCall: <T = unknown>(id: string, onCall: boolean) =>
      apiFetch<T>(`${D}/staff/${seg(id)}/on-call`, post({ on_call: onCall })),
    accountDeletion: <T = unknown>() => apiFetch<T>(`${D}/account/delete`),
    scheduleAccountDeletion: <T = unknown>(body: { reason?: string }) => apiFetch<T>(`${D}/account/delete`, post(body)),
    widgetConfig: <T = unknown>() => apiFetch<T>(`${D}/widget/config`),
    saveWidgetConfig: <T = unknown>(body: Record<string, unknown>) =>
      apiFetch<T>(`${D}/widget/config`, withBody('PUT', body)),
    saveUtilityConnector: <T = unknown>(body: Record<string, unknown>) =>
      apiFetch<T>(`${D}/utility-cis`, withBody('PUT', body)),
    testUtilityConnector: <T = unknown>() => apiFetch<T>(`${D}/utility-cis/test`, post()),
    importUtilityCsv: <T = unknown>(kind: 'accounts' | 'outages', csvText: string) =>
      apiFetch<T>(`${D}/utility-cis/csv`, post({ kind, csv_text: csvText })),
    cancelAccountDeletion: <T = unknown>() => apiFetch<T>(`${D}/account/delete`, del),
  };
}
