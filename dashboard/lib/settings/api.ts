// The settings screens' calls: the workspace settings record, add-ons, referrals, staff, knowledge training, the profession deep dive, the messaging channels,
// call screening, the alert preferences, Web Push and texting.
import { DASHBOARD_API as D, seg } from '../api/paths';
import { post, withBody, del, type ApiFetch, type Json } from '../api/request-options';

export function settingsApi(apiFetch: ApiFetch) {
  return {
    settings: <T = unknown>() => apiFetch<T>(`${D}/settings`),
    patchSettings: <T = unknown>(changes: Json, options: { requireNetwork?: boolean } = {}) =>
      apiFetch<T>(`${D}/settings`, withBody('PATCH', changes, options.requireNetwork ? { requireNetwork: true } : {})),
    getAddonSettings: <T = unknown>(key: string) => apiFetch<T>(`${D}/addons/${seg(key)}`),
    patchAddonSettings: <T = unknown>(key: string, payload: unknown) =>
      apiFetch<T>(`${D}/addons/${seg(key)}`, withBody('PATCH', { payload })),
    referrals: <T = unknown>() => apiFetch<T>(`${D}/referrals`),
    staffDirectory: <T = unknown>() => apiFetch<T>(`${D}/staff/directory`),
    setOnCallRotation: <T = unknown>(weekdays: unknown) =>
      apiFetch<T>(`${D}/staff/rotation`, withBody('PUT', { weekdays })),
    trainFromWebsite: <T = unknown>(url: string, niche?: string) =>
      apiFetch<T>(`${D}/knowledge/train`, post({ url, ...(niche ? { niche } : {}) })),
    trainFromGbp: <T = unknown>(body: Json) => apiFetch<T>(`${D}/knowledge/gbp`, post(body)),
    deepDiveSession: <T = unknown>() => apiFetch<T>(`${D}/deep-dive/session`),
    deepDiveStart: <T = unknown>() => apiFetch<T>(`${D}/deep-dive/session`, post()),
    deepDiveAnswer: <T = unknown>(text: string) => apiFetch<T>(`${D}/deep-dive/answer`, post({ text })),
    deepDiveSkip: <T = unknown>(topicId?: string) =>
      apiFetch<T>(`${D}/deep-dive/skip`, post(topicId ? { topic_id: topicId } : {})),
    deepDiveProgress: <T = unknown>() => apiFetch<T>(`${D}/deep-dive/progress`),
    deepDiveDraft: <T = unknown>() => apiFetch<T>(`${D}/deep-dive/draft`),
    deepDiveGaps: <T = unknown>() => apiFetch<T>(`${D}/deep-dive/gaps`),
    deepDiveEditItem: <T = unknown>(id: string, changes: Json) =>
      apiFetch<T>(`${D}/deep-dive/items/${seg(id)}`, withBody('PATCH', changes)),
    deepDiveDeleteItem: <T = unknown>(id: string) => apiFetch<T>(`${D}/deep-dive/items/${seg(id)}`, del),
    deepDiveApproveItem: <T = unknown>(id: string) => apiFetch<T>(`${D}/deep-dive/items/${seg(id)}/approve`, post()),
    deepDiveComplete: <T = unknown>() => apiFetch<T>(`${D}/deep-dive/complete`, post()),
    channels: <T = unknown>() => apiFetch<T>(`${D}/channels`),
    availablePhoneNumbers: <T = unknown>(areaCode?: string, country = 'US') =>
      apiFetch<T>(
        `${D}/channels/phone/available?country=${seg(country)}${areaCode ? `&area_code=${seg(areaCode)}` : ''}`,
      ),
    provisionPhone: <T = unknown>(areaCode?: string, country = 'US', number?: string) =>
      apiFetch<T>(
        `${D}/channels/phone`,
        post({ country, ...(areaCode ? { area_code: areaCode } : {}), ...(number ? { phone_number: number } : {}) }),
      ),
    searchPhoneNumbers: <T = unknown>(areaCode?: string) =>
      apiFetch<T>(`${D}/channels/phone/search${areaCode ? `?area_code=${seg(areaCode)}` : ''}`),
    swapPhoneNumber: <T = unknown>(number: string) =>
      apiFetch<T>(`${D}/channels/phone/swap`, post({ phone_number: number, confirm: true })),
    releasePhoneNumber: <T = unknown>(number: string) =>
      apiFetch<T>(`${D}/channels/phone/release`, post({ phone_number: number })),
    submitPortIn: <T = unknown>(body: BodyInit) => apiFetch<T>(`${D}/channels/port-in`, { method: 'POST', body }),
    listPortIn: <T = unknown>() => apiFetch<T>(`${D}/channels/port-in`),
    provisionEmailDomain: <T = unknown>(domain: string, fromName?: string) =>
      apiFetch<T>(`${D}/channels/email`, post({ domain, ...(fromName ? { from_name: fromName } : {}) })),
    verifyEmailDomain: <T = unknown>(domain: string) => apiFetch<T>(`${D}/channels/email/verify`, post({ domain })),
    testChannel: <T = unknown>(channel: string) => apiFetch<T>(`${D}/channels/test`, post({ channel })),
    screening: <T = unknown>() => apiFetch<T>(`${D}/screening`),
    checkScreening: <T = unknown>(phone: string) => apiFetch<T>(`${D}/screening/check`, post({ phone })),
    blockNumber: <T = unknown>(phone: string, reason = 'operator') =>
      apiFetch<T>(`${D}/screening/block`, post({ phone, reason })),
    unblockScreenedCall: <T = unknown>(id: string) => apiFetch<T>(`${D}/screening/screened/${seg(id)}/unblock`, post()),
    unblockNumber: <T = unknown>(id: string) => apiFetch<T>(`${D}/screening/${seg(id)}`, del),
    ownerAlertSettings: <T = unknown>() => apiFetch<T>(`${D}/owner-notifications/settings`),
    patchOwnerAlertSettings: <T = unknown>(settings: unknown) =>
      apiFetch<T>(`${D}/owner-notifications/settings`, withBody('PATCH', settings)),
    pushVapidKey: <T = unknown>() => apiFetch<T>(`${D}/push/vapid`),
    subscribePush: <T = unknown>(subscription: { endpoint: string; p256dh: string; auth: string }) =>
      apiFetch<T>(`${D}/push/subscribe`, post(subscription)),
    texting: <T = unknown>() => apiFetch<T>(`${D}/texting`),
    previewReactivation: <T = unknown>() => apiFetch<T>(`${D}/texting/reactivation/preview`, post({})),
    approveReactivation: <T = unknown>(batchId: string) =>
      apiFetch<T>(`${D}/texting/reactivation/approve`, post({ batch_id: batchId })),
  };
}
