import { describe, expect, it } from 'vitest';
import { memoryStorage } from '../page-storage';
import { MAP_CENTER_KEY, readMapCenter, saveMapCenter } from './map-center';

describe('map centre memory', () => {
  it('saves the centre with its label and the time, and reads back the coordinates', () => {
    const storage = memoryStorage();
    saveMapCenter(41.88, -87.63, 'Chicago', storage, () => 1_700_000_000_000);
    expect(storage.getItem(MAP_CENTER_KEY)).toBe('{"lat":41.88,"lng":-87.63,"label":"Chicago","at":1700000000000}');
    expect(readMapCenter(storage)).toEqual({ lat: 41.88, lng: -87.63 });
    saveMapCenter(1, 2, undefined, storage, () => 5);
    expect(JSON.parse(storage.getItem(MAP_CENTER_KEY)!).label).toBeNull();
  });

  it.each([['not json'], ['{"lat":"41","lng":2}'], ['{"lat":1}'], ['null']])('ignores a stored %s', (value) => {
    expect(readMapCenter(memoryStorage({ [MAP_CENTER_KEY]: value }))).toBeUndefined();
  });

  it('ignores storage errors', () => {
    const broken = {
      getItem: () => {
        throw new Error('denied');
      },
      setItem: () => {
        throw new Error('full');
      },
      removeItem: () => {},
    };
    expect(() => saveMapCenter(1, 2, null, broken)).not.toThrow();
    expect(readMapCenter(broken)).toBeUndefined();
  });
});
