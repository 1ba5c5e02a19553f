import { describe } from 'vitest';
import { D, itRequestsPaths } from '../testing/api-calls';
import { approvalsApi } from './api';

describe('values in request paths', () => {
  itRequestsPaths(approvalsApi, [
    ['outboundDrafts', (api) => api.outboundDrafts('a&b'), `${D}/outbound-drafts?status=a%26b`],
  ]);
});
