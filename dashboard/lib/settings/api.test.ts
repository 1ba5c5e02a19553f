import { describe } from 'vitest';
import { D, itRequestsPaths, itSendsRequests } from '../testing/api-calls';
import { settingsApi } from './api';

describe('values in request paths', () => {
  itRequestsPaths(settingsApi, [
    ['getAddonSettings', (api) => api.getAddonSettings('../me'), `${D}/addons/..%2Fme`],
    [
      'availablePhoneNumbers',
      (api) => api.availablePhoneNumbers('41 5'),
      `${D}/channels/phone/available?country=US&area_code=41%205`,
    ],
  ]);
});

describe('request bodies and options', () => {
  itSendsRequests(settingsApi, [
    [
      'patchSettings when asked',
      (api) => api.patchSettings({ city: null }, { requireNetwork: true }),
      { method: 'PATCH', json: { city: null }, requireNetwork: true },
    ],
    ['deepDiveSkip without a topic', (api) => api.deepDiveSkip(), { json: {} }],
    [
      'provisionPhone',
      (api) => api.provisionPhone(undefined, 'US', '+15550100'),
      { json: { country: 'US', phone_number: '+15550100' } },
    ],
    ['swapPhoneNumber', (api) => api.swapPhoneNumber('+1555'), { json: { phone_number: '+1555', confirm: true } }],
  ]);
});

describe('screening, alerts and texting calls', () => {
  itRequestsPaths(settingsApi, [
    ['unblockNumber', (api) => api.unblockNumber('b/1 x'), `${D}/screening/b%2F1%20x`],
    ['unblockScreenedCall', (api) => api.unblockScreenedCall('s/1'), `${D}/screening/screened/s%2F1/unblock`],
  ]);
  itSendsRequests(settingsApi, [
    ['blockNumber', (api) => api.blockNumber('+1555'), { json: { phone: '+1555', reason: 'operator' } }],
    ['unblockNumber', (api) => api.unblockNumber('b1'), { method: 'DELETE' }],
    [
      'patchOwnerAlertSettings',
      (api) => api.patchOwnerAlertSettings({ ticket: false }),
      { method: 'PATCH', json: { ticket: false } },
    ],
    ['previewReactivation', (api) => api.previewReactivation(), { json: {} }],
    ['approveReactivation', (api) => api.approveReactivation('b1'), { json: { batch_id: 'b1' } }],
  ]);
});
