import { describe, expect, it } from 'vitest';
import { ApiError } from '../api/errors';
import type { ToastInput } from '../toasts';
import { countPricedServices, lastTrainLine, priceLearningToast, readEntriesAdded } from './price-learning';
import { createSettingsSaver, settingsBody, type SaveSettingsDeps } from './save';

function fakeDeps(reply: () => Promise<unknown>) {
  const log: string[] = [];
  const toasts: ToastInput[] = [];
  const bodies: unknown[] = [];
  const deps: SaveSettingsDeps = {
    patch: async (body) => {
      bodies.push(body);
      log.push('patch');
      return reply();
    },
    push: (toast) => {
      toasts.push(toast);
      log.push(`toast:${toast.kind}`);
    },
    revalidate: () => void log.push('revalidate'),
  };
  return { deps, log, toasts, bodies };
}

describe('the settings body', () => {
  it('is flat, trims texts, sends blank optional texts as null, lists whole and leaves blank secrets out', () => {
    const services = [{ name: 'Drain', price_cents: 9900 }];
    const body = settingsBody(
      {
        business_name: '  Acme Plumbing ',
        city: '   ',
        quote_disclaimer: '',
        business_phone: '',
        services,
        transfer_keywords: [],
        conversational_quotes_enabled: false,
        booking_deposit_cents: 0,
        job_payments_stripe_secret: '  ',
        job_payments_webhook_secret: ' whsec_1 ',
        untouched: undefined,
      },
      {
        optional: ['city', 'quote_disclaimer'],
        secrets: ['job_payments_stripe_secret', 'job_payments_webhook_secret'],
      },
    );
    expect(body).toEqual({
      business_name: 'Acme Plumbing',
      city: null,
      quote_disclaimer: null,
      business_phone: '',
      services,
      transfer_keywords: [],
      conversational_quotes_enabled: false,
      booking_deposit_cents: 0,
      job_payments_webhook_secret: 'whsec_1',
    });
    expect(body.services).not.toBe(services);
  });
});

describe('saving', () => {
  const success: ToastInput = { kind: 'success', title: 'Texting saved' };

  it('patches, then toasts, then revalidates', async () => {
    const { deps, log, bodies } = fakeDeps(async () => ({ settings: {} }));
    const outcome = await createSettingsSaver(deps).save({ sms_daily_cap: 40 }, { success });
    expect(outcome.status).toBe('saved');
    expect(bodies).toEqual([{ sms_daily_cap: 40 }]);
    expect(log).toEqual(['patch', 'toast:success', 'revalidate']);
  });

  it.each([
    [
      'an API error shows its message',
      new ApiError('Quiet hours must end after they start.', 422, null),
      {},
      'Save failed',
      'Quiet hours must end after they start.',
    ],
    [
      'another failure shows the fallback',
      new TypeError('Failed to fetch'),
      {},
      'Save failed',
      "Couldn't save changes.",
    ],
    [
      'a screen may name its own texts',
      new TypeError('x'),
      { errorTitle: 'Couldn’t save greeting', errorFallback: 'Try again.' },
      'Couldn’t save greeting',
      'Try again.',
    ],
  ])('on failure %s and does not revalidate', async (_name, error, texts, title, description) => {
    const { deps, log, toasts } = fakeDeps(() => Promise.reject(error));
    const outcome = await createSettingsSaver(deps).save({ city: 'Austin' }, { success, ...texts });
    expect(outcome).toEqual({ status: 'failed', error });
    expect(toasts).toEqual([{ kind: 'error', title, description }]);
    expect(log).not.toContain('revalidate');
  });

  it('ignores a second submit while one runs, and reports busy while it does', async () => {
    let finish!: (value: unknown) => void;
    let calls = 0;
    const { deps, bodies } = fakeDeps(() =>
      calls++ === 0 ? new Promise((resolve) => (finish = resolve)) : Promise.resolve({}),
    );
    const busy: boolean[] = [];
    const saver = createSettingsSaver(deps, (saving) => busy.push(saving));
    const first = saver.save({ city: 'A' }, { success });
    expect(saver.saving).toBe(true);
    expect(await saver.save({ city: 'B' }, { success })).toEqual({ status: 'ignored' });
    finish({});
    expect((await first).status).toBe('saved');
    expect(bodies).toEqual([{ city: 'A' }]);
    expect(busy).toEqual([true, false]);
    expect((await saver.save({ city: 'C' }, { success })).status).toBe('saved');
  });

  it.each([
    [
      'learned prices',
      { entries_added: 3 },
      {
        kind: 'success',
        title: 'Ruvo learned your prices',
        description: 'Ruvo learned 3 list prices from your services.',
      },
    ],
    [
      'nothing learned from priced services',
      { entries_added: 0 },
      { kind: 'success', title: 'Prices not yet learned' },
    ],
    ['no answer about learning', { settings: {} }, { kind: 'info', title: 'Saved' }],
  ])('a reply with %s gives its price-learning toast', async (_name, reply, toast) => {
    const { deps, toasts } = fakeDeps(async () => reply);
    const services = [{ name: 'Drain', price_cents: 9900 }];
    await createSettingsSaver(deps).save(settingsBody({ services }), {
      success: (answer) =>
        priceLearningToast({
          entriesAdded: readEntriesAdded(answer),
          pricedServiceCount: countPricedServices(services),
        }),
    });
    expect(toasts).toEqual([expect.objectContaining(toast)]);
  });
});

describe('price learning', () => {
  it.each([
    [{ entries_added: 3 }, 3],
    [{ entries_added: 2.7 }, 2],
    [{ learned: 2 }, 2],
    [{ entries_added: 1, learned: 5 }, 1],
    [{ settings: { entries_added: 4 } }, 4],
    [{ entries_added: -1 }, null],
    [{ entries_added: '3' }, null],
    [{ entries_added: Number.NaN }, null],
    [{}, null],
    ['3', null],
    [null, null],
  ])('reads %j as %j', (reply, expected) => {
    expect(readEntriesAdded(reply)).toBe(expected);
  });

  it('counts priced services', () => {
    expect(
      countPricedServices([
        { price_cents: 0 },
        { price_cents: 500 },
        { price_cents: -1 },
        { price_cents: '5' },
        {},
        null,
      ]),
    ).toBe(2);
    expect(countPricedServices('nope')).toBe(0);
  });

  it.each([
    [
      { entriesAdded: 1, pricedServiceCount: 1 },
      'success',
      'Ruvo learned your prices',
      'Ruvo learned 1 list price from your services.',
    ],
    [
      { entriesAdded: 0, pricedServiceCount: 0 },
      'success',
      'Saved — nothing new to learn',
      'Add prices on your services, then save again so Ruvo can answer list-price questions.',
    ],
  ] as const)('toast for %j', (result, kind, title, description) => {
    expect(priceLearningToast(result)).toEqual({ kind, title, description });
  });

  it.each([
    [1, 'Last train: Ruvo learned 1 list prices.'],
    [4, 'Last train: Ruvo learned 4 list prices.'],
    [0, 'No priced services trained yet.'],
    [null, undefined],
  ])('last train line for %j', (count, line) => {
    expect(lastTrainLine(count)).toBe(line);
  });
});

describe('secrets in the body', () => {
  const secrets = ['job_payments_stripe_secret'];
  it.each([
    ['null', null, {}],
    ['blank', '   ', {}],
    ['empty', '', {}],
    ['absent', undefined, {}],
    ['typed', ' sk_live_1 ', { job_payments_stripe_secret: 'sk_live_1' }],
  ])('a %s secret', (_name, value, body) => {
    expect(settingsBody({ job_payments_stripe_secret: value as never }, { secrets })).toEqual(body);
  });

  it('still sends null for a key that is no secret', () => {
    expect(settingsBody({ job_payments_success_url: null }, { secrets })).toEqual({ job_payments_success_url: null });
  });
});
