// The campaign composer's steps and how the composer walks them.

/** The three steps, in order. */
export const CAMPAIGN_STEPS = ['name', 'message', 'review'] as const;
export type CampaignStep = (typeof CAMPAIGN_STEPS)[number];

export function nextCampaignStep(step: CampaignStep): CampaignStep | undefined {
  return CAMPAIGN_STEPS[CAMPAIGN_STEPS.indexOf(step) + 1];
}

export function previousCampaignStep(step: CampaignStep): CampaignStep | undefined {
  const index = CAMPAIGN_STEPS.indexOf(step);
  return index > 0 ? CAMPAIGN_STEPS[index - 1] : undefined;
}
