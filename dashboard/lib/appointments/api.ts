// Appointments: the list, booking one by hand, who takes one, and bulk changes.
import { DASHBOARD_API as D, seg } from '../api/paths';
import { post, type ApiFetch, type Json } from '../api/request-options';

export function appointmentsApi(apiFetch: ApiFetch) {
  return {
    appointments: <T = unknown>() => apiFetch<T>(`${D}/appointments`),
    createAppointment: <T = unknown>(body: Json) => apiFetch<T>(`${D}/appointments`, post(body)),
    assignAppointment: <T = unknown>(id: string, userId: string | null) =>
      apiFetch<T>(`${D}/appointments/${seg(id)}/assign`, post({ assigned_to_user_id: userId })),
    bulkAppointments: <T = unknown>(body: Json) => apiFetch<T>(`${D}/appointments/bulk`, post(body)),
  };
}
