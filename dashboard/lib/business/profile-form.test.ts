import { describe, expect, it } from 'vitest';
import { defaultBusinessHours } from '../forms/hours';
import {
  formToBody,
  pickedCityText,
  planLabel,
  profileSignature,
  readBusinessHours,
  recordToForm,
} from './profile-form';

const form = (settings: Record<string, unknown>, client: Record<string, unknown> = {}) =>
  recordToForm({ settings, client });

describe('reading the profile', () => {
  it('reads a bare service name and drops an unnamed one; the save sends one whole service', () => {
    const read = form({ services: ['Drain cleaning', { name: '  ', price_cents: 100 }] });
    expect(read.services).toHaveLength(1);
    expect(read.services[0]).toMatchObject({ name: 'Drain cleaning', duration_minutes: 60 });
    const body = formToBody(read, { industryPicked: false });
    expect(body.services).toEqual([
      {
        name: 'Drain cleaning',
        duration_minutes: 60,
        emergency: false,
        price_cents: null,
        quoteable: false,
        quote_mode: 'exact',
        price_min_cents: null,
        price_max_cents: null,
        pricing_notes: '',
      },
    ]);
  });

  it('reads stored hours field by field, from the default where missing', () => {
    const defaults = defaultBusinessHours();
    expect(readBusinessHours({ saturday: { closed: false } })).toEqual({
      ...defaults,
      saturday: { open: '09:00', close: '13:00', closed: false },
    });
    expect(readBusinessHours({ monday: { open: '', close: '18:30', closed: true } }).monday).toEqual({
      open: '08:00',
      close: '18:30',
      closed: true,
    });
    expect(readBusinessHours({ sunday: { open: '10:00', close: '12:00', closed: 'no' } }).sunday).toEqual({
      open: '10:00',
      close: '12:00',
      closed: true,
    });
    expect(readBusinessHours('all day')).toEqual(defaults);
  });

  it.each([
    ['15551234567', '(555) 123-4567'],
    ['5551234567', '(555) 123-4567'],
    [' +44 20 7946 0000 ', '+44 20 7946 0000'],
    [null, ''],
  ])('shows the stored number %j as %j', (stored, shown) => {
    expect(form({ business_phone: stored }).business_phone).toBe(shown);
  });

  it.each([
    ['plumbing', 'plumbing'],
    [' Plumbers ', 'plumbing'],
    ['lawn care', 'landscaping'],
    ['municipal-water', 'water_utility'],
    ['underwater_welding', ''],
    [null, ''],
  ])('reads the stored profession %j as %j', (stored, slug) => {
    expect(form({ primary_profession: stored }).primary_profession).toBe(slug);
  });

  it('keeps coordinates only when both are numbers, and falls back on the client zone', () => {
    expect(form({ service_area_lat: 0, service_area_lng: 0 })).toMatchObject({
      service_area_lat: 0,
      service_area_lng: 0,
    });
    expect(form({ service_area_lat: '39.7', service_area_lng: -105 })).toMatchObject({
      service_area_lat: null,
      service_area_lng: null,
    });
    expect(form({}, { timezone: 'America/Denver' }).timezone).toBe('America/Denver');
    expect(form({ timezone: 'America/Chicago' }, { timezone: 'America/Denver' }).timezone).toBe('America/Chicago');
  });
});

describe('saving the profile', () => {
  const base = () => form({ business_name: ' Acme ', timezone: ' America/Denver ', primary_profession: 'mystery' });

  it('leaves an unknown stored profession alone unless the owner picks an industry', () => {
    expect(formToBody(base(), { industryPicked: false })).not.toHaveProperty('primary_profession');
    expect(formToBody({ ...base(), primary_profession: '' }, { industryPicked: true }).primary_profession).toBeNull();
    expect(formToBody({ ...base(), primary_profession: 'hvac' }, { industryPicked: true }).primary_profession).toBe(
      'hvac',
    );
  });

  it.each([
    [
      'a typed city without a pick',
      { city: ' Golden ', service_area_lat: null, service_area_lng: null },
      ['Golden', null, null],
    ],
    ['a picked city', { city: 'Golden', service_area_lat: 39.75, service_area_lng: -105.2 }, ['Golden', 39.75, -105.2]],
    ['a cleared city', { city: '  ', service_area_lat: 39.75, service_area_lng: -105.2 }, [null, null, null]],
  ] as const)('sends %s', (_name, fields, [city, lat, lng]) => {
    const body = formToBody({ ...base(), ...fields }, { industryPicked: false });
    expect([body.city, body.service_area_lat, body.service_area_lng]).toEqual([city, lat, lng]);
  });

  it('trims texts, sends blank optional ones as null and a blank phone as the empty text', () => {
    const body = formToBody(
      {
        ...base(),
        business_phone: '  ',
        industry_description: ' ',
        google_review_url: ' https://g.page/r/x ',
        quote_disclaimer: '',
      },
      { industryPicked: false },
    );
    expect(body).toMatchObject({
      business_name: 'Acme',
      business_phone: '',
      industry_description: null,
      google_review_url: 'https://g.page/r/x',
      quote_disclaimer: null,
      timezone: 'America/Denver',
      conversational_quotes_enabled: false,
    });
    expect(Object.keys(body.hours as object)).toEqual([
      'monday',
      'tuesday',
      'wednesday',
      'thursday',
      'friday',
      'saturday',
      'sunday',
    ]);
  });
});

describe('profile helpers', () => {
  it('changes its signature only with the keys the form owns', () => {
    const record = { settings: { business_name: 'Acme' }, billing: { next_invoice_at: '2026-01-01' } };
    const reread = { ...record, billing: { next_invoice_at: '2026-01-02' }, staff_count: 3 };
    expect(profileSignature(reread)).toBe(profileSignature(record));
    expect(profileSignature({ ...record, settings: { business_name: 'Acme Two' } })).not.toBe(profileSignature(record));
  });

  it.each([
    ['Golden, Colorado, United States', 'Golden'],
    [', Colorado', ', Colorado'],
    ['Austin', 'Austin'],
  ])('keeps %j of a picked label as %j', (label, city) => {
    expect(pickedCityText(label)).toBe(city);
  });

  it('capitalises the plan', () => {
    expect([planLabel('starter'), planLabel(''), planLabel(undefined)]).toEqual(['Starter', '', '']);
  });
});
