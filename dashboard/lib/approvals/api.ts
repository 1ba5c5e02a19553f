// Outbound drafts waiting for the owner's approval.
import { DASHBOARD_API as D, seg } from '../api/paths';
import { post, type ApiFetch } from '../api/request-options';

export function approvalsApi(apiFetch: ApiFetch) {
  return {
    outboundDrafts: <T = unknown>(status?: string) =>
      apiFetch<T>(`${D}/outbound-drafts${status ? `?status=${seg(status)}` : ''}`),
    approveOutboundDraft: <T = unknown>(id: string) => apiFetch<T>(`${D}/outbound-drafts/${seg(id)}/approve`, post()),
  };
}
