import { describe } from 'vitest';
import { D, itRequestsPaths } from '../testing/api-calls';
import { callsApi } from './api';

describe('values in request paths', () => {
  itRequestsPaths(callsApi, [['callLogs', (api) => api.callLogs(), `${D}/call-logs?limit=50`]]);
});
