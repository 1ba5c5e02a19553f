import { describe } from 'vitest';
import { D, itRequestsPaths, itSendsRequests } from '../testing/api-calls';
import { peopleApi } from './people-api';

describe('staff calls', () => {
  itRequestsPaths(peopleApi, [
    ['revokeStaffInvite', (api) => api.revokeStaffInvite('i/1'), `${D}/staff/invite/i%2F1/revoke`],
    ['changeStaffRole', (api) => api.changeStaffRole('m 1', 'agent'), `${D}/staff/m%201`],
    ['removeStaff', (api) => api.removeStaff('../owner'), `${D}/staff/..%2Fowner`],
    ['setStaffOnCall', (api) => api.setStaffOnCall('m/2', true), `${D}/staff/m%2F2/on-call`],
  ]);
  itSendsRequests(peopleApi, [
    [
      'inviteStaff',
      (api) => api.inviteStaff('a@b.co', 'agent'),
      { method: 'POST', json: { email: 'a@b.co', role: 'agent' } },
    ],
    ['revokeStaffInvite', (api) => api.revokeStaffInvite('i1'), { method: 'POST' }],
    ['changeStaffRole', (api) => api.changeStaffRole('m1', 'manager'), { method: 'PATCH', json: { role: 'manager' } }],
    ['removeStaff', (api) => api.removeStaff('m1'), { method: 'DELETE' }],
    [
      'scheduleAccountDeletion',
      (api) => api.scheduleAccountDeletion({ reason: 'x' }),
      { method: 'POST', json: { reason: 'x' } },
    ],
    ['cancelAccountDeletion', (api) => api.cancelAccountDeletion(), { method: 'DELETE' }],
    ['setStaffOnCall off', (api) => api.setStaffOnCall('m1', false), { method: 'POST', json: { on_call: false } }],
  ]);
});
