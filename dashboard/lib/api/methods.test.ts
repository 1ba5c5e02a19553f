import { describe, expect, it } from 'vitest';
import { recordingFetch } from '../testing/api-calls';
import { apiAreas, createApi, type ApiMethodDeps } from './methods';

function deps(): ApiMethodDeps {
  return {
    apiFetch: recordingFetch().apiFetch,
    uploadChatterboxClone: async <T>() => ({}) as T,
    contentCache: { putCachedPack() {}, clearCachedPack() {}, putCachedPost() {}, removeCachedPost() {} },
  };
}

describe('the one api object', () => {
  it('holds every call of every area, and no two areas name a call alike', () => {
    const names = Object.values(apiAreas(deps())).flatMap((calls) => Object.keys(calls));
    expect(names.filter((name, index) => names.indexOf(name) !== index)).toEqual([]);
    expect(Object.keys(createApi(deps())).sort()).toEqual([...names].sort());
  });
});
