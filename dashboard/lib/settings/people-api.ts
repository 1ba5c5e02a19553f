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
  };
}
