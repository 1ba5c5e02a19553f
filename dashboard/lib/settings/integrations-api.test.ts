import { describe } from 'vitest';
import { D, encoded, hostile, itRequestsPaths, itSendsRequests } from '../testing/api-calls';
import { integrationsApi } from './integrations-api';

describe('integration calls: values in request paths', () => {
  itRequestsPaths(integrationsApi, [
    ['connectIntegration', (api) => api.connectIntegration(hostile), `${D}/integrations/${encoded}/connect`],
    ['disconnectIntegration', (api) => api.disconnectIntegration(hostile), `${D}/integrations/${encoded}`],
    ['facebookPages', (api) => api.facebookPages(), `${D}/integrations/facebook/pages`],
    [
      'selectFacebookPage',
      (api) => api.selectFacebookPage(hostile),
      `${D}/integrations/facebook/pages/${encoded}/select`,
    ],
    ['webhookOverview', (api) => api.webhookOverview(), `${D}/webhooks`],
    ['unsubscribeWebhook', (api) => api.unsubscribeWebhook(hostile), `${D}/webhooks/${encoded}`],
    ['issueWebhookApiKey', (api) => api.issueWebhookApiKey(true), `${D}/webhooks/api-key`],
  ]);
});

describe('integration calls: bodies and options', () => {
  itSendsRequests(integrationsApi, [
    ['connectIntegration', (api) => api.connectIntegration('facebook'), { method: 'POST' }],
    ['disconnectIntegration', (api) => api.disconnectIntegration('facebook'), { method: 'DELETE' }],
    ['selectFacebookPage', (api) => api.selectFacebookPage('p1'), { method: 'POST' }],
    [
      'subscribeWebhook',
      (api) => api.subscribeWebhook('lead.created', '  https://hooks.test/1 '),
      { method: 'POST', json: { event: 'lead.created', target_url: 'https://hooks.test/1' } },
    ],
    ['issueWebhookApiKey', (api) => api.issueWebhookApiKey(false), { method: 'POST', json: { rotate: false } }],
    ['revokeWebhookApiKey', (api) => api.revokeWebhookApiKey(), { method: 'DELETE' }],
  ]);
});

describe('integration calls: network only', () => {
  itSendsRequests(integrationsApi, [
    [
      'connectIntegration for the set-up wizard',
      (api) => api.connectIntegration('google_calendar', { requireNetwork: true }),
      { method: 'POST', requireNetwork: true },
    ],
  ]);
});
