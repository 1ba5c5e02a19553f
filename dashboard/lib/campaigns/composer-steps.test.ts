import { describe, expect, it } from 'vitest';
import { CAMPAIGN_STEPS, nextCampaignStep, previousCampaignStep } from './composer-steps';

describe('campaign composer steps', () => {
  it('walks the campaign composer steps in order with nothing beyond either end', () => {
    expect(CAMPAIGN_STEPS).toEqual(['name', 'message', 'review']);
    expect(CAMPAIGN_STEPS.map(nextCampaignStep)).toEqual(['message', 'review', undefined]);
    expect(CAMPAIGN_STEPS.map(previousCampaignStep)).toEqual([undefined, 'name', 'message']);
  });
});
