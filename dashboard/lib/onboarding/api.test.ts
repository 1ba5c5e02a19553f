import { describe } from 'vitest';
import { itSendsRequests } from '../testing/api-calls';
import { onboardingApi } from './api';

describe('request bodies and options', () => {
  itSendsRequests(onboardingApi, [
    ['completeOnboarding', (api) => api.completeOnboarding(), { method: 'POST', requireNetwork: true }],
    ['previewWebsite', (api) => api.previewWebsite('https://x.test'), { requireNetwork: true }],
  ]);
});
