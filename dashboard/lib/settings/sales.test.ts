import { describe, expect, it } from 'vitest';
import { financingLine, offersOf, priceCentsOf, readOfferRows, readSalesForm, salesBody } from './sales';

describe('sales offers', () => {
  it('reads one row per tier: other tiers ignored, a later entry of a tier wins', () => {
    expect(
      readOfferRows([
        { tier: 'good', label: 'Old', price_cents: 100 },
        { tier: 'premium', label: 'Ignored' },
        { tier: 'good', label: 'Basic tune-up', price_cents: 12900 },
        { tier: 'best', label: 'Full service' },
        'junk',
      ]),
    ).toEqual([
      { tier: 'good', label: 'Basic tune-up', price: '129.00' },
      { tier: 'better', label: '', price: '' },
      { tier: 'best', label: 'Full service', price: '' },
    ]);
  });

  it('saves unchanged rows as the same offers', () => {
    const stored = [
      { tier: 'good', label: 'Basic tune-up', price_cents: 12900 },
      { tier: 'best', label: 'Full service' },
    ];
    expect(offersOf(readOfferRows(stored))).toEqual(stored);
  });

  it.each([
    ['$45.5', 4550],
    [' 12 ', 1200],
    ['0', 0],
    ['19.999', 2000],
    ['-3', undefined],
    ['abc', undefined],
    ['', undefined],
    ['$', undefined],
    ['$$4', undefined],
    ['Infinity', undefined],
  ])('the price %j is %j cents', (text, cents) => {
    expect(priceCentsOf(text)).toBe(cents);
  });

  it('drops a blank label and keeps an offer whose price is not one', () => {
    expect(
      offersOf([
        { tier: 'good', label: '  ', price: '10' },
        { tier: 'better', label: ' Plus ', price: '-3' },
        { tier: 'best', label: 'Max', price: 'abc' },
      ]),
    ).toEqual([
      { tier: 'better', label: 'Plus' },
      { tier: 'best', label: 'Max' },
    ]);
  });

  it.each([
    [{}, false, 'balanced'],
    [{ sales_style: '' }, false, 'balanced'],
    [{ sales_style: 'loud', sales_psychology_enabled: 'yes' }, false, 'balanced'],
    [{ sales_style: 'assertive', sales_psychology_enabled: true }, true, 'assertive'],
  ])('reads %j as enabled %s, style %s', (settings, enabled, style) => {
    const form = readSalesForm(settings);
    expect([form.enabled, form.style]).toEqual([enabled, style]);
    expect(Object.keys(salesBody(form))).toEqual(['sales_psychology_enabled', 'sales_style', 'sales_offers']);
  });

  it.each([
    [{ financing_provider: 'Acme Finance' }, 'Financing stays silent'],
    [{ financing_provider: 'Acme Finance', financing_application_url: ' ' }, 'Financing stays silent'],
    [{ financing_provider: 'Acme Finance', financing_application_url: 'https://a.test' }, 'Financing: Ruvo may'],
  ])('financing line for %j', (settings, start) => {
    expect(financingLine(settings).startsWith(start)).toBe(true);
  });
});
