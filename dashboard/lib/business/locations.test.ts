import { describe, expect, it } from 'vitest';
import { D, itSendsRequests } from '../testing/api-calls';
import { businessApi } from './api';
import { coordinateOf, locationBody, locationLine, readLocations } from './locations';

describe('locations', () => {
  it.each([
    ['39.7392', 39.7392],
    [' -104.9903 ', -104.9903],
    ['0', 0],
    ['', null],
    ['  ', null],
    ['north', null],
  ])('reads the typed coordinate %j as %j', (typed, value) => {
    expect(coordinateOf(typed)).toBe(value);
  });

  it('posts the trimmed fields', () => {
    expect(locationBody({ name: ' Yard ', address: ' 1 Main St ', lat: '0', lng: 'x' })).toEqual({
      name: 'Yard',
      address: '1 Main St',
      lat: 0,
      lng: null,
    });
  });

  it.each([
    [{ name: 'Shop', address: '1 Main St', lat: 39.7, lng: -104.9 }, 'Shop · 1 Main St · 39.7, -104.9'],
    [{ name: 'Yard', address: '', lat: 0, lng: 0 }, 'Yard · 0, 0'],
    [{ name: 'Depot', address: ' ', lat: 39.7, lng: '-104' }, 'Depot · no pin'],
  ])('reads %j as %j', (stored, line) => {
    expect(readLocations({ locations: [{ id: 1, ...stored }] }).map(locationLine)).toEqual([line]);
  });

  it('reads a reply without a list as none', () => {
    expect(readLocations({ detail: 'x' })).toEqual([]);
  });
});

describe('location calls', () => {
  itSendsRequests(businessApi, [
    [
      'addBusinessLocation',
      (api) => api.addBusinessLocation({ name: 'Yard', address: '', lat: null, lng: null }),
      { method: 'POST', json: { name: 'Yard', address: '', lat: null, lng: null } },
    ],
  ]);
  it('reads the list', async () => {
    const calls: string[] = [];
    await businessApi(async (path) => {
      calls.push(path);
      return {} as never;
    }).businessLocations();
    expect(calls).toEqual([`${D}/locations`]);
  });
});
