import { describe } from 'vitest';
import { D, itRequestsPaths } from '../testing/api-calls';
import { homeApi } from './api';

describe('values in request paths', () => {
  itRequestsPaths(homeApi, [['home', (api) => api.home(), D]]);
});
