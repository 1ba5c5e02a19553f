import { describe } from 'vitest';
import { D, encoded, hostile, itRequestsPaths } from '../testing/api-calls';
import { appointmentsApi } from './api';

describe('appointment calls', () => {
  itRequestsPaths(appointmentsApi, [
    ['assignAppointment', (api) => api.assignAppointment(hostile, null), `${D}/appointments/${encoded}/assign`],
    ['createAppointment', (api) => api.createAppointment({}), `${D}/appointments`],
    ['bulkAppointments', (api) => api.bulkAppointments({ action: 'cancel', ids: [] }), `${D}/appointments/bulk`],
  ]);
});
