// The named calls of the API service, each a thin use of `apiFetch`. Every value that goes into a path is
// percent-encoded, so an identifier taken from an address or a link (`x/../../settings`) stays one segment.
import type { ApiRequestOptions } from './client';

type Fetch = <T = unknown>(path: string, options?: ApiRequestOptions) => Promise<T>;
type Json = Record<string, unknown>;

/** What the client writes into the offline content cache after successful content calls. */
export interface ContentCachePort {
  putCachedPack(clientId: string, pack: unknown): void;
  clearCachedPack(clientId: string): void;
  putCachedPost(clientId: string, post: unknown): void;
  removeCachedPost(clientId: string, postId: string): void;
}

export interface ApiMethodDeps {
  apiFetch: Fetch;
  uploadChatterboxClone<T = unknown>(file: Blob): Promise<T>;
  contentCache: ContentCachePort;
}

const D = '/v1/dashboard';
const seg = (value: string | number) => encodeURIComponent(String(value));

/** Sign-in calls never fall back to the offline sign-in when the network fails: a real account is not a demo one. */
const SIGN_IN: ApiRequestOptions = { unauthenticated: true, requireNetwork: true };

const post = (body?: unknown, extra: ApiRequestOptions = {}): ApiRequestOptions => ({
  method: 'POST',
  ...(body === undefined ? {} : { body: JSON.stringify(body) }),
  ...extra,
});
const withBody = (method: string, body: unknown, extra: ApiRequestOptions = {}): ApiRequestOptions => ({
  method,
  body: JSON.stringify(body),
  ...extra,
});
const del: ApiRequestOptions = { method: 'DELETE' };

function clientIdOf(value: unknown): string | undefined {
  const id = (value as { client_id?: unknown } | null)?.client_id;
  return typeof id === 'string' && id !== '' ? id : undefined;
}

export function createApi({ apiFetch, uploadChatterboxClone, contentCache }: ApiMethodDeps) {
  /** Runs a cache write; the cache never fails a call that succeeded. */
  const cacheQuietly = (write: () => void) => {
    try {
      write();
    } catch {
      // The service's answer stands; the offline copy is only a convenience.
    }
  };
  const cachePost = (value: unknown) => {
    const clientId = clientIdOf(value);
    if (clientId) cacheQuietly(() => contentCache.putCachedPost(clientId, value));
  };
  const cachedPost = async <T>(request: Promise<T>) => {
    const value = await request;
    cachePost(value);
    return value;
  };

  return {
    // Sign-in and account
    login: <T = unknown>(email: string, password: string) =>
      apiFetch<T>(`${D}/auth/login`, post({ email, password }, SIGN_IN)),
    discoverSso: <T = unknown>(email: string) => apiFetch<T>(`${D}/auth/sso/discover`, post({ email }, SIGN_IN)),
    completeSso: <T = unknown>(ticket: string) => apiFetch<T>(`${D}/auth/sso/complete`, post({ ticket }, SIGN_IN)),
    completeMfaLogin: <T = unknown>(mfaToken: string, code: string) =>
      apiFetch<T>(`${D}/auth/login/mfa`, post({ mfa_token: mfaToken, code }, SIGN_IN)),
    enrollMfa: <T = unknown>(mfaToken?: string) =>
      apiFetch<T>(`${D}/auth/mfa/enroll`, mfaToken ? post({ mfa_token: mfaToken }, SIGN_IN) : post({})),
    confirmMfa: <T = unknown>(code: string, mfaToken?: string) =>
      apiFetch<T>(`${D}/auth/mfa/confirm`, mfaToken ? post({ code, mfa_token: mfaToken }, SIGN_IN) : post({ code })),
    disableMfa: <T = unknown>(password: string, code: string) =>
      apiFetch<T>(`${D}/auth/mfa/disable`, post({ password, code })),
    logout: <T = unknown>() => apiFetch<T>(`${D}/auth/logout`, post(undefined, { ignoreUnauthorized: true })),
    refreshSession: <T = unknown>(opts: { ignoreUnauthorized?: boolean } = {}) =>
      apiFetch<T>(`${D}/auth/refresh`, post(undefined, opts.ignoreUnauthorized ? { ignoreUnauthorized: true } : {})),
    getSsoSettings: <T = unknown>() => apiFetch<T>(`${D}/settings/sso`),
    putSsoSettings: <T = unknown>(body: Json) => apiFetch<T>(`${D}/settings/sso`, withBody('PUT', body)),
    testSso: <T = unknown>() => apiFetch<T>(`${D}/settings/sso/test`, post()),
    me: <T = unknown>(options?: ApiRequestOptions) => apiFetch<T>(`${D}/me`, options),
    updateProfile: <T = unknown>(body: Json) => apiFetch<T>(`${D}/me`, withBody('PATCH', body)),
    changePassword: <T = unknown>(body: Json) => apiFetch<T>(`${D}/me/password`, post(body)),

    // Home and conversations
    home: <T = unknown>() => apiFetch<T>(D),
    snapshot: <T = unknown>() => apiFetch<T>(`${D}/snapshot`),
    conversations: <T = unknown>() => apiFetch<T>(`${D}/conversations`),
    conversation: <T = unknown>(id: string) => apiFetch<T>(`${D}/conversations/${seg(id)}`),
    setConversationMode: <T = unknown>(id: string, mode: string) =>
      apiFetch<T>(`${D}/conversations/${seg(id)}/mode`, post({ mode })),
    claimConversation: <T = unknown>(id: string) => apiFetch<T>(`${D}/conversations/${seg(id)}/claim`, post()),
    assignConversation: <T = unknown>(id: string, userId: string | null) =>
      apiFetch<T>(`${D}/conversations/${seg(id)}/assign`, post({ assigned_to_user_id: userId })),
    sendOwnerMessage: <T = unknown>(id: string, text: string) =>
      apiFetch<T>(`${D}/conversations/${seg(id)}/messages`, post({ text })),
    bulkConversations: <T = unknown>(body: Json) => apiFetch<T>(`${D}/conversations/bulk`, post(body)),
    customers: <T = unknown>() => apiFetch<T>(`${D}/customers`),
    appointments: <T = unknown>() => apiFetch<T>(`${D}/appointments`),
    assignAppointment: <T = unknown>(id: string, userId: string | null) =>
      apiFetch<T>(`${D}/appointments/${seg(id)}/assign`, post({ assigned_to_user_id: userId })),
    bulkAppointments: <T = unknown>(body: Json) => apiFetch<T>(`${D}/appointments/bulk`, post(body)),
    outboundDrafts: <T = unknown>(status?: string) =>
      apiFetch<T>(`${D}/outbound-drafts${status ? `?status=${seg(status)}` : ''}`),
    approveOutboundDraft: <T = unknown>(id: string) => apiFetch<T>(`${D}/outbound-drafts/${seg(id)}/approve`, post()),
    learning: <T = unknown>() => apiFetch<T>(`${D}/learning`),
    runWeeklyLearning: <T = unknown>() => apiFetch<T>(`${D}/learning/run`, post()),
    decideLearningSuggestion: <T = unknown>(id: string, decision: Json) =>
      apiFetch<T>(`${D}/learning/suggestions/${seg(id)}`, post(decision)),
    reports: <T = unknown>() => apiFetch<T>(`${D}/reports`),

    // Settings and voice rules
    settings: <T = unknown>() => apiFetch<T>(`${D}/settings`),
    patchSettings: <T = unknown>(changes: Json, options: { requireNetwork?: boolean } = {}) =>
      apiFetch<T>(`${D}/settings`, withBody('PATCH', changes, options.requireNetwork ? { requireNetwork: true } : {})),
    listVoiceRules: <T = unknown>() => apiFetch<T>(`${D}/voice/rules`),
    createVoiceRule: <T = unknown>(body: Json) => apiFetch<T>(`${D}/voice/rules`, post(body)),
    updateVoiceRule: <T = unknown>(id: string, rule: Json) =>
      apiFetch<T>(`${D}/voice/rules/${seg(id)}`, withBody('PATCH', rule)),
    deleteVoiceRule: <T = unknown>(id: string) => apiFetch<T>(`${D}/voice/rules/${seg(id)}`, del),

    // Website content
    content: <T = unknown>() => apiFetch<T>(`${D}/content`),
    contentStarterPack: <T = unknown>() => apiFetch<T>(`${D}/content/starter-pack`),
    generateStarterPack: async <T = unknown>(body: Json) => {
      const pack = await apiFetch<T>(`${D}/content/starter-pack/generate`, post(body));
      const clientId = clientIdOf(pack);
      if (clientId) cacheQuietly(() => contentCache.putCachedPack(clientId, pack));
      return pack;
    },
    clearStarterPack: async <T = unknown>(clientId: string) => {
      const reply = await apiFetch<T>(`${D}/content/starter-pack`, del);
      cacheQuietly(() => contentCache.clearCachedPack(clientId));
      return reply;
    },
    contentBlogPosts: <T = unknown>() => apiFetch<T>(`${D}/content/blog`),
    generateBlogPost: <T = unknown>(body: Json) => cachedPost(apiFetch<T>(`${D}/content/blog/generate`, post(body))),
    updateBlogPost: <T = unknown>(id: string, changes: Json) =>
      cachedPost(apiFetch<T>(`${D}/content/blog/${seg(id)}`, withBody('PATCH', changes))),
    regenerateBlogPost: <T = unknown>(id: string) =>
      cachedPost(apiFetch<T>(`${D}/content/blog/${seg(id)}/regenerate`, post())),
    approveBlogPost: <T = unknown>(id: string) => cachedPost(apiFetch<T>(`${D}/content/blog/${seg(id)}/approve`, post())),
    publishBlogPost: <T = unknown>(id: string) => cachedPost(apiFetch<T>(`${D}/content/blog/${seg(id)}/publish`, post())),
    deleteBlogPost: async <T = unknown>(clientId: string, id: string) => {
      const reply = await apiFetch<T>(`${D}/content/blog/${seg(id)}`, del);
      cacheQuietly(() => contentCache.removeCachedPost(clientId, id));
      return reply;
    },
    exportBlogPost: <T = unknown>(id: string, format: string) =>
      apiFetch<T>(`${D}/content/blog/${seg(id)}/export?format=${seg(format)}`),
    generateMonthlyBlogPosts: async <T = unknown>() => {
      const reply = await apiFetch<T>(`${D}/content/blog/monthly/generate`, post());
      const posts = (reply as { posts?: unknown } | null)?.posts;
      if (Array.isArray(posts)) posts.forEach(cachePost);
      return reply;
    },
    contentReviews: <T = unknown>() => apiFetch<T>(`${D}/content/reviews`),
    submitReviewWidgetReview: <T = unknown>(body: Json) => apiFetch<T>(`${D}/content/reviews`, post(body)),
    patchReviewWidgetReview: <T = unknown>(id: string, changes: Json) =>
      apiFetch<T>(`${D}/content/reviews/${seg(id)}`, withBody('PATCH', changes)),
    deleteReviewWidgetReview: <T = unknown>(id: string) => apiFetch<T>(`${D}/content/reviews/${seg(id)}`, del),
    reorderReviewWidgetReviews: <T = unknown>(ids: string[]) =>
      apiFetch<T>(`${D}/content/reviews/reorder`, post({ review_ids: ids })),
    patchReviewWidgetSettings: <T = unknown>(body: Json) =>
      apiFetch<T>(`${D}/content/reviews/settings`, withBody('PATCH', body)),
    sendReviewWidgetInstructions: <T = unknown>(body: Json) =>
      apiFetch<T>(`${D}/content/reviews/send-instructions`, post(body)),
    wordpressStatus: <T = unknown>() => apiFetch<T>(`${D}/content/website/wordpress`),
    wordpressDisconnect: <T = unknown>() => apiFetch<T>(`${D}/content/website/wordpress`, del),
    wordpressConnect: <T = unknown>(body: Json) => apiFetch<T>(`${D}/content/website/wordpress/connect`, post(body)),
    wordpressPush: <T = unknown>(title?: string) =>
      apiFetch<T>(`${D}/content/website/wordpress/push`, post({ title: title ?? null })),
    wordpressPublishLive: <T = unknown>() => apiFetch<T>(`${D}/content/website/wordpress/publish-live`, post()),
    wordpressPushReviews: <T = unknown>() => apiFetch<T>(`${D}/content/website/wordpress/push-reviews`, post()),

    // People, calls and knowledge
    referrals: <T = unknown>() => apiFetch<T>(`${D}/referrals`),
    callLogs: <T = unknown>(limit = 50) => apiFetch<T>(`${D}/call-logs?limit=${seg(limit)}`),
    attachCallTranscript: <T = unknown>(id: string, transcript: string) =>
      apiFetch<T>(`${D}/call-logs/${seg(id)}/transcript`, post({ transcript })),
    staffDirectory: <T = unknown>() => apiFetch<T>(`${D}/staff/directory`),
    setOnCallRotation: <T = unknown>(weekdays: unknown) =>
      apiFetch<T>(`${D}/staff/rotation`, withBody('PUT', { weekdays })),
    trainFromWebsite: <T = unknown>(url: string, niche?: string) =>
      apiFetch<T>(`${D}/knowledge/train`, post({ url, ...(niche ? { niche } : {}) })),
    trainFromGbp: <T = unknown>(body: Json) => apiFetch<T>(`${D}/knowledge/gbp`, post(body)),

    // Deep dive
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
    digest: <T = unknown>() => apiFetch<T>(`${D}/digest`),
    getAddonSettings: <T = unknown>(key: string) => apiFetch<T>(`${D}/addons/${seg(key)}`),
    patchAddonSettings: <T = unknown>(key: string, payload: unknown) =>
      apiFetch<T>(`${D}/addons/${seg(key)}`, withBody('PATCH', { payload })),

    // Channels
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

    // Onboarding
    previewWebsite: <T = unknown>(url: string) =>
      apiFetch<T>(`${D}/onboarding/website-preview`, post({ url }, { requireNetwork: true })),
    confirmWebsiteFaqs: <T = unknown>(faqs: unknown, businessName?: string) =>
      apiFetch<T>(
        `${D}/onboarding/website-confirm`,
        post({ faqs, ...(businessName ? { business_name: businessName } : {}) }, { requireNetwork: true }),
      ),

    // Voice
    voiceProviders: <T = unknown>() => apiFetch<T>(`${D}/voice/providers`, { ignoreUnauthorized: true }),
    voiceSettings: <T = unknown>() => apiFetch<T>(`${D}/voice/settings`, { ignoreUnauthorized: true }),
    setVoiceDefaultEngine: <T = unknown>(engine: string | null) =>
      apiFetch<T>(`${D}/voice/settings`, withBody('PUT', { default_engine: engine })),
    placeVoiceTestCall: <T = unknown>() => apiFetch<T>(`${D}/voice/test-call`, post()),
    installChatterbox: <T = unknown>() => apiFetch<T>(`${D}/voice/chatterbox/install`, post()),
    chatterboxStatus: <T = unknown>() => apiFetch<T>(`${D}/voice/chatterbox/status`),
    uploadChatterboxClone: <T = unknown>(file: Blob) => uploadChatterboxClone<T>(file),
  };
}

export type Api = ReturnType<typeof createApi>;
