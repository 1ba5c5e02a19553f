import { describe, expect, it } from 'vitest';
import { blogHubPart } from './hub';

describe('blogHubPart', () => {
  it('reads the blog part with its defaults', () => {
    expect(blogHubPart({ blog: { posts: [{ id: 'p' }], enabled: true, grounding_missing: ['city'] } })).toMatchObject({
      summary: '',
      monthlyLimit: 2,
      monthlyUsed: 0,
      enabled: true,
      notifyEmailEnabled: false,
      groundingMissing: ['city'],
    });
  });

  it.each([undefined, { blog: 'x' }, { blog: { monthly_limit: '3', enabled: 'true' } }])('%j reads empty', (hub) => {
    expect(blogHubPart(hub)).toEqual({
      summary: '',
      cadence: '',
      posts: [],
      monthlyLimit: 2,
      monthlyUsed: 0,
      enabled: false,
      notifyEmailEnabled: false,
      groundingMissing: undefined,
    });
  });
});
