import { describe } from 'vitest';
import { D, encoded, hostile, itRequestsPaths, itSendsRequests } from '../testing/api-calls';
import { voiceApi } from './api';

const make = (apiFetch: Parameters<typeof voiceApi>[0]) => voiceApi(apiFetch, async <T>() => ({}) as T);

describe('values in request paths', () => {
  itRequestsPaths(make, [
    ['updateVoiceRule', (api) => api.updateVoiceRule(hostile, {}), `${D}/voice/rules/${encoded}`],
  ]);
});

describe('request bodies and options', () => {
  itSendsRequests(make, [['voiceSettings', (api) => api.voiceSettings(), { ignoreUnauthorized: true }]]);
});

describe('the voice screen calls', () => {
  itRequestsPaths(make, [['deleteVoiceRule', (api) => api.deleteVoiceRule(hostile), `${D}/voice/rules/${encoded}`]]);
  itSendsRequests(make, [
    ['voiceProviders', (api) => api.voiceProviders(), { ignoreUnauthorized: true }],
    ['placeVoiceTestCall', (api) => api.placeVoiceTestCall(), { method: 'POST' }],
  ]);
});
