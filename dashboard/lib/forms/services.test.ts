import { describe, expect, it } from 'vitest';
import { centsToDollarsText, dollarsToCents, newService, normaliseServices } from './services';

describe('services', () => {
  it('stores "149.5" dollars as 14950 cents and shows it as 150', () => {
    expect(dollarsToCents('149.5')).toBe(14950);
    expect(centsToDollarsText(14950)).toBe('150');
  });

  it.each([
    ['', null],
    ['-4', 0],
    ['x', null],
    ['0.015', 2],
  ])('reads %j dollars as %j cents', (text, cents) => expect(dollarsToCents(text)).toBe(cents));

  it('shows no price as an empty field', () => expect(centsToDollarsText(null)).toBe(''));

  it.each([
    ['not a list', { services: 1 }, []],
    ['a text entry', ['Drain cleaning'], [newService('Drain cleaning')]],
    ['blank names', ['  ', { name: ' ' }, { duration_minutes: 30 }], []],
    [
      'fields of the wrong kind',
      [{ name: 'Rooter', duration_minutes: -5, price_cents: 'x', emergency: 'yes', quote_mode: 'fixed' }],
      [newService('Rooter')],
    ],
    [
      'valid fields, rounded',
      [
        {
          name: 'Leak',
          duration_minutes: 44.6,
          emergency: true,
          price_cents: 9999.6,
          quoteable: true,
          quote_mode: 'range',
          price_min_cents: 5000,
          price_max_cents: 20000.2,
          pricing_notes: 'Parts extra',
        },
      ],
      [
        {
          name: 'Leak',
          duration_minutes: 45,
          emergency: true,
          price_cents: 10000,
          quoteable: true,
          quote_mode: 'range',
          price_min_cents: 5000,
          price_max_cents: 20000,
          pricing_notes: 'Parts extra',
        },
      ],
    ],
  ])('normalises %s', (_, input, services) => expect(normaliseServices(input)).toEqual(services));
});
