import { describe } from 'vitest';
import { D, encoded, hostile, itRequestsPaths, itSendsRequests } from '../testing/api-calls';
import { campaignsApi } from './api';

type Campaigns = ReturnType<typeof campaignsApi>;

describe('the campaigns calls', () => {
  itRequestsPaths<Campaigns>(campaignsApi, [
    ['list', (api) => api.campaigns(), `${D}/campaigns`],
    ['send, the id one segment', (api) => api.sendCampaign(hostile), `${D}/campaigns/${encoded}/send`],
    ['seasonal list', (api) => api.seasonalCampaigns(), `${D}/seasonal-campaigns`],
    ['draft moments', (api) => api.draftSeasonalCampaigns(), `${D}/seasonal-campaigns/draft`],
    [
      'edit',
      (api) => api.updateSeasonalCampaign(hostile, { subject: '', body: '' }),
      `${D}/seasonal-campaigns/${encoded}`,
    ],
    ['approve', (api) => api.approveSeasonalCampaign('s1'), `${D}/seasonal-campaigns/s1/approve`],
    ['seasonal send', (api) => api.sendSeasonalCampaign('s1'), `${D}/seasonal-campaigns/s1/send`],
  ]);
  itSendsRequests<Campaigns>(campaignsApi, [
    [
      'create',
      (api) => api.createCampaign({ name: 'A', channel: 'email', subject: 'S', body: 'B' }),
      { method: 'POST', json: { name: 'A', channel: 'email', subject: 'S', body: 'B' } },
    ],
    [
      'edit a draft',
      (api) => api.updateSeasonalCampaign('s1', { subject: 'S', body: 'B' }),
      { method: 'PATCH', json: { subject: 'S', body: 'B' } },
    ],
  ]);
});
