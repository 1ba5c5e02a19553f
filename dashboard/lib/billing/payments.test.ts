import { describe, expect, it } from 'vitest';
import { EMPTY_PAYMENTS_FORM, jobPaymentsWebhookUrl, paymentsBody, shownUrl } from './payments';

const STORED = {
  job_payments_configured: true,
  job_payments_success_url: 'https://shop.example/thanks',
  job_payments_portal_base_url: 'https://shop.example/portal',
};

describe('the payments save', () => {
  it.each<[string, Partial<typeof EMPTY_PAYMENTS_FORM>, Record<string, unknown>, Record<string, unknown>]>([
    [
      'untouched: the stored URLs, no secret',
      {},
      STORED,
      {
        job_payments_success_url: 'https://shop.example/thanks',
        job_payments_portal_base_url: 'https://shop.example/portal',
      },
    ],
    [
      'typed secrets and a URL, trimmed',
      {
        job_payments_stripe_secret: ' sk_test_1 ',
        job_payments_webhook_secret: 'whsec_2',
        job_payments_success_url: ' https://x/ok ',
      },
      {},
      {
        job_payments_stripe_secret: 'sk_test_1',
        job_payments_webhook_secret: 'whsec_2',
        job_payments_success_url: 'https://x/ok',
      },
    ],
    ['blank secrets and nothing stored send nothing', { job_payments_stripe_secret: '   ' }, {}, {}],
  ])('%s', (_name, form, settings, body) => {
    expect(paymentsBody({ ...EMPTY_PAYMENTS_FORM, ...form }, settings)).toEqual(body);
  });

  it('shows the typed text over the stored value', () => {
    expect(shownUrl(EMPTY_PAYMENTS_FORM, STORED, 'job_payments_success_url')).toBe('https://shop.example/thanks');
    expect(
      shownUrl({ ...EMPTY_PAYMENTS_FORM, job_payments_success_url: 'a' }, STORED, 'job_payments_success_url'),
    ).toBe('a');
  });

  it('names the webhook address on the public API host', () => {
    expect(jobPaymentsWebhookUrl('api.ruvo.ai')).toBe('https://api.ruvo.ai/v1/webhooks/job-payments');
  });
});
