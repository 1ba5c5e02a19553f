// Campaigns: one-off e-mails to the customer book, and the seasonal drafts the service prepares.
import { DASHBOARD_API as D, seg } from '../api/paths';
import { post, withBody, type ApiFetch } from '../api/request-options';
import type { SeasonalEdit } from './types';

export const CAMPAIGNS_PATH = `${D}/campaigns`;
export const SEASONAL_CAMPAIGNS_PATH = `${D}/seasonal-campaigns`;

export function campaignsApi(apiFetch: ApiFetch) {
  return {
    campaigns: <T = unknown>() => apiFetch<T>(CAMPAIGNS_PATH),
    createCampaign: <T = unknown>(body: { name: string; channel: 'email'; subject: string; body: string }) =>
      apiFetch<T>(CAMPAIGNS_PATH, post(body)),
    sendCampaign: <T = unknown>(id: string) => apiFetch<T>(`${CAMPAIGNS_PATH}/${seg(id)}/send`, post()),
    seasonalCampaigns: <T = unknown>() => apiFetch<T>(SEASONAL_CAMPAIGNS_PATH),
    draftSeasonalCampaigns: <T = unknown>() => apiFetch<T>(`${SEASONAL_CAMPAIGNS_PATH}/draft`, post()),
    updateSeasonalCampaign: <T = unknown>(id: string, edit: SeasonalEdit) =>
      apiFetch<T>(`${SEASONAL_CAMPAIGNS_PATH}/${seg(id)}`, withBody('PATCH', edit)),
    approveSeasonalCampaign: <T = unknown>(id: string) =>
      apiFetch<T>(`${SEASONAL_CAMPAIGNS_PATH}/${seg(id)}/approve`, post()),
    sendSeasonalCampaign: <T = unknown>(id: string) =>
      apiFetch<T>(`${SEASONAL_CAMPAIGNS_PATH}/${seg(id)}/send`, post()),
  };
}
