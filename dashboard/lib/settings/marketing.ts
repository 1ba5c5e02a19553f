// The three background features of the competitor and seasonal screen: each a workspace switch, off until the
// owner turns it on, saved on its own the moment it is flipped.
import type { WorkspaceSettings } from './types';

export const MARKETING_SWITCHES = [
  {
    key: 'competitor_watch_enabled',
    label: 'Competitor watch',
    hint: 'Fetch public competitor pages weekly and write a brief from those sources only.',
  },
  {
    key: 'competitor_brief_email_enabled',
    label: 'Email me the weekly brief',
    hint: 'Off by default. Uses your notification email when a brief is generated.',
  },
  {
    key: 'seasonal_campaigns_enabled',
    label: 'Seasonal campaign drafts',
    hint: 'Draft emails ahead of industry moments. You still approve and send each one.',
  },
] as const;

export type MarketingSwitchKey = (typeof MARKETING_SWITCHES)[number]['key'];
export type MarketingSwitches = Record<MarketingSwitchKey, boolean>;

/** Each switch as stored; anything but true reads as off. */
export function marketingSwitches(settings: WorkspaceSettings | undefined): MarketingSwitches {
  return Object.fromEntries(MARKETING_SWITCHES.map(({ key }) => [key, settings?.[key] === true])) as MarketingSwitches;
}

export const MARKETING_SAVE_TEXTS = {
  success: { kind: 'success', title: 'Saved' },
  errorTitle: "Couldn't save",
  errorFallback: 'Try again.',
} as const;
