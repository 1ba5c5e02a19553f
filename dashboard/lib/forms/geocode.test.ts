import { describe, expect, it } from 'vitest';
import { geocodeBase, geocodeFailure, geocodeUrl, moveHighlight, parseGeocodeReply } from './geocode';

describe('address search', () => {
  it.each([
    ['http://127.0.0.1:8000/', 'http://127.0.0.1:8000'],
    ['https://api.example.test//', 'https://api.example.test'],
    ['', 'https://api.ruvo.ai'],
    ['/relative', 'https://api.ruvo.ai'],
    ['ftp://x', 'https://api.ruvo.ai'],
  ])('asks %j as %j', (setting, base) => expect(geocodeBase(setting, 'api.ruvo.ai')).toBe(base));

  it('writes the query, the limit and the country codes', () => {
    expect(geocodeUrl('https://a.test', '12 Main St & Co', 'us')).toBe(
      'https://a.test/v1/public/geocode?q=12+Main+St+%26+Co&limit=5&countrycodes=us',
    );
    expect(geocodeUrl('https://a.test', 'abc')).toBe('https://a.test/v1/public/geocode?q=abc&limit=5');
  });

  it('keeps labelled entries with numeric coordinates, five at most', () => {
    const good = { label: 'Denver, CO', lat: 39.7, lng: -104.9, state: 'CO' };
    const results = [
      { label: '', lat: 1, lng: 1 },
      { label: 'Text', lat: 'north', lng: 1 },
      { label: 'Zero', lat: 0, lng: '0', state: ' ' },
      ...Array(6).fill(good),
    ];
    const parsed = parseGeocodeReply({ results });
    expect(parsed).toHaveLength(5);
    expect(parsed[0]).toEqual({ label: 'Zero', lat: 0, lng: 0, state: null });
    expect(parsed[1]).toEqual(good);
    expect(parseGeocodeReply({ results: 'x' })).toEqual([]);
  });

  it.each([
    [502, { error: 'Upstream down' }, 'Upstream down'],
    [500, null, 'Geocode responded 500'],
  ])('fails a %i reply as %j', (status, body, message) => expect(geocodeFailure(status, body).message).toBe(message));

  it.each([
    [-1, 3, 'ArrowDown', 0],
    [2, 3, 'ArrowDown', 0],
    [-1, 3, 'ArrowUp', 2],
    [0, 3, 'ArrowUp', 2],
    [0, 0, 'ArrowDown', -1],
  ] as const)('moves from %i of %i on %s to %i', (from, count, key, to) =>
    expect(moveHighlight(from, count, key)).toBe(to),
  );
});
