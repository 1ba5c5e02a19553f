// The integrations screen's calls: OAuth connections, the Facebook Page choice and outgoing webhooks.
import { DASHBOARD_API as D, seg } from '../api/paths';
import { del, post, type ApiFetch } from '../api/request-options';
import { WEBHOOKS_KEY } from './webhooks';

export function integrationsApi(apiFetch: ApiFetch) {
  return {
    connectIntegration: <T = unknown>(id: string, options: { requireNetwork?: boolean } = {}) =>
      apiFetch<T>(
        `${D}/integrations/${seg(id)}/connect`,
        post(undefined, options.requireNetwork ? { requireNetwork: true } : {}),
      ),
    disconnectIntegration: <T = unknown>(id: string) => apiFetch<T>(`${D}/integrations/${seg(id)}`, del),
    facebookPages: <T = unknown>() => apiFetch<T>(`${D}/integrations/facebook/pages`),
    selectFacebookPage: <T = unknown>(pageId: string) =>
      apiFetch<T>(`${D}/integrations/facebook/pages/${seg(pageId)}/select`, post()),
    webhookOverview: <T = unknown>() => apiFetch<T>(WEBHOOKS_KEY),
    subscribeWebhook: <T = unknown>(event: string, targetUrl: string) =>
      apiFetch<T>(WEBHOOKS_KEY, post({ event, target_url: targetUrl.trim() })),
    unsubscribeWebhook: <T = unknown>(id: string) => apiFetch<T>(`${WEBHOOKS_KEY}/${seg(id)}`, del),
    issueWebhookApiKey: <T = unknown>(rotate: boolean) => apiFetch<T>(`${WEBHOOKS_KEY}/api-key`, post({ rotate })),
    revokeWebhookApiKey: <T = unknown>() => apiFetch<T>(`${WEBHOOKS_KEY}/api-key`, del),
  };
}
