import { describe, expect, it } from 'vitest';
import { formatPhone, smsHref, telHref } from './phone';

describe('phone links', () => {
  it.each([
    ['+1 (555) 010-0199', 'tel:+15550100199'],
    ['555.010.0199', 'tel:5550100199'],
    ['  +44 20 7946 0958 ', 'tel:+442079460958'],
    ['1+2', 'tel:12'],
    ['+1 555;ext=9,javascript:x', 'tel:+15559'],
    ['call me', null],
    ['', null],
    [null, null],
    [15550100, null],
  ])('%j links as %j', (value, href) => expect(telHref(value)).toBe(href));
});

describe('phone display', () => {
  it.each([
    ['1-303-555-0100', '(303) 555-0100'],
    ['3035550100', '(303) 555-0100'],
    [' +44 20 7946 0000 ', '+44 20 7946 0000'],
    ['', ''],
    [null, ''],
  ])('shows %j as %j', (value, shown) => expect(formatPhone(value)).toBe(shown));

  it.each([
    ['+44 20 7946 0000', 'tel:+442079460000', 'sms:+442079460000'],
    ['(555) 123-4567', 'tel:5551234567', 'sms:5551234567'],
    ['', null, null],
  ])('links %j as %j and %j', (value, tel, sms) => {
    expect(telHref(value)).toBe(tel);
    expect(smsHref(value)).toBe(sms);
  });
});
