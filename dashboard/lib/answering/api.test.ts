import { describe } from 'vitest';
import { itSendsRequests } from '../testing/api-calls';
import { answeringApi } from './api';

describe('answering mode calls', () => {
  itSendsRequests(answeringApi, [
    ['operatingMode', (api) => api.operatingMode(), {}],
    [
      'setOperatingMode from the screen',
      (api) => api.setOperatingMode('test'),
      { method: 'POST', json: { mode: 'test', reason: 'Owner switched to test via dashboard' } },
    ],
    [
      'setOperatingMode, network only',
      (api) => api.setOperatingMode('active', 'Onboarding go-live step completed', { requireNetwork: true }),
      { method: 'POST', requireNetwork: true, json: { mode: 'active', reason: 'Onboarding go-live step completed' } },
    ],
  ]);
});
