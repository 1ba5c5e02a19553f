import { describe, expect, it } from 'vitest';
import {
  apiKeyText,
  deliveryLine,
  issuedApiKey,
  readWebhookOverview,
  shownDeliveries,
  webhookEventChoices,
} from './webhooks';

describe('webhook overview', () => {
  it('reads a full reply', () => {
    const overview = readWebhookOverview({
      setup: { guide: 'Paste the hook.' },
      api_key: { configured: true, key_prefix: 'rk_ab' },
      events: ['lead.created', 'job.booked', 3],
      subscriptions: [{ id: 7, event: 'lead.created', status: 'active', target_url: 'https://hooks.test/1' }, 'x'],
      deliveries: [{ id: 'd1', event: 'lead.created', status: 'failed', response_code: 500, last_error: 'boom' }],
    });
    expect(overview).toEqual({
      guide: 'Paste the hook.',
      apiKey: { configured: true, keyPrefix: 'rk_ab' },
      events: ['lead.created', 'job.booked'],
      subscriptions: [{ id: '7', event: 'lead.created', status: 'active', target_url: 'https://hooks.test/1' }],
      deliveries: [{ id: 'd1', event: 'lead.created', status: 'failed', response_code: 500, last_error: 'boom' }],
    });
  });

  it('reads a malformed reply as empty, offering the default event', () => {
    const overview = readWebhookOverview('nope');
    expect(overview).toEqual({
      guide: '',
      apiKey: { configured: false, keyPrefix: '' },
      events: [],
      subscriptions: [],
      deliveries: [],
    });
    expect(webhookEventChoices(overview)).toEqual(['lead.created']);
  });

  it('shows the first eight of ten deliveries', () => {
    const deliveries = Array.from({ length: 10 }, (_, i) => ({
      id: `d${i}`,
      event: 'lead.created',
      status: 'ok',
      response_code: null,
      last_error: '',
    }));
    expect(shownDeliveries(deliveries).map((entry) => entry.id)).toEqual([
      'd0',
      'd1',
      'd2',
      'd3',
      'd4',
      'd5',
      'd6',
      'd7',
    ]);
  });

  it.each([
    [{ response_code: null, last_error: '' }, 'lead.created · sent'],
    [{ response_code: 200, last_error: '' }, 'lead.created · sent · HTTP 200'],
    [{ response_code: 0, last_error: ' timeout ' }, 'lead.created · sent · HTTP 0 · timeout'],
    [{ response_code: null, last_error: 'refused' }, 'lead.created · sent · refused'],
  ])('a delivery %j reads %j', (fields, line) => {
    expect(deliveryLine({ id: 'd', event: 'lead.created', status: 'sent', ...fields })).toBe(line);
  });

  it.each([
    ['rk_full_secret', { configured: true, keyPrefix: 'rk_fu' }, 'rk_full_secret'],
    [undefined, { configured: true, keyPrefix: 'rk_fu' }, 'rk_fu…'],
    [undefined, { configured: false, keyPrefix: '' }, 'No key yet'],
  ])('the key line with %j issued and %j stored is %j', (issued, stored, line) => {
    expect(apiKeyText(issued, stored)).toBe(line);
  });

  it('takes the full key from a key reply', () => {
    expect(issuedApiKey({ api_key: 'rk_1' })).toBe('rk_1');
    expect(issuedApiKey({ api_key: { configured: true } })).toBeUndefined();
    expect(issuedApiKey(null)).toBeUndefined();
  });
});
