import { describe, expect, it } from 'vitest';
import { marketingSwitches } from './marketing';

describe('the marketing switches', () => {
  it.each([
    [
      undefined,
      { competitor_watch_enabled: false, competitor_brief_email_enabled: false, seasonal_campaigns_enabled: false },
    ],
    [
      { competitor_watch_enabled: true, competitor_brief_email_enabled: 'yes', seasonal_campaigns_enabled: 1 },
      { competitor_watch_enabled: true, competitor_brief_email_enabled: false, seasonal_campaigns_enabled: false },
    ],
  ])('reads %j as %j', (settings, switches) => {
    expect(marketingSwitches(settings)).toEqual(switches);
  });
});
