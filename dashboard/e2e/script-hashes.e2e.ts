// The pages' inline scripts must run under a policy that allows scripts only from the origin and by hash, as in the
// desktop shell. Here the policy lists the hashes that scripts/inline-script-hashes.mjs prints, so these tests fail
// when that printer (which the shell's table is compared with) gets a hash wrong.
import { describe, expect, it } from 'vitest';
import { ROUTES } from '@/lib/routes';
// @ts-expect-error plain ES module without types
import { pageHashes } from '../scripts/inline-script-hashes.mjs';
import { EXPORT_DIR, useHarness } from './harness/harness';
import { openDashboard, serveSettings } from './signed-in';

const hashes: Record<string, string[]> = pageHashes(EXPORT_DIR);
const spoiled = '/dashboard/conversations/_/index.html';

const harness = useHarness({
  headersFor: (key): Record<string, string> => {
    if (!key.endsWith('.html')) return {};
    // One page gets a list without its first hash, to show that the policy is really enforced.
    const list = key === spoiled ? hashes[key].slice(1) : hashes[key];
    return { 'Content-Security-Policy': `script-src 'self' ${list.join(' ')}` };
  },
});

const VIOLATIONS = () => {
  (window as any).violations = [];
  document.addEventListener('securitypolicyviolation', (event) =>
    (window as any).violations.push(`${event.violatedDirective} ${event.blockedURI}`),
  );
};

describe('inline scripts under a hash-only script policy', () => {
  it.each(ROUTES.filter((_, i) => i % 4 === 0).map((route) => route.path))(
    '%s runs every inline script',
    async (path) => {
      const { page } = await harness.open(path === '/' ? '/' : `${path}/`, {
        prepare: async (context) => {
          await context.addInitScript(VIOLATIONS);
        },
      });
      await page.waitForLoadState('networkidle');
      expect(await page.evaluate(() => (window as any).violations)).toEqual([]);
      expect(hashes[path === '/' ? '/index.html' : `${path}/index.html`].length).toBeGreaterThan(0);
    },
  );

  it('hydrates a placeholder page, which needs its scripts, and blocks one whose hash is missing', async () => {
    // A dashboard screen shows only inside the shell, for a signed-in user.
    serveSettings(harness);
    harness.api.on('GET', '/v1/dashboard/tickets/9', { status: 404, json: { detail: 'Ticket not found' } });
    const { page } = await openDashboard(harness, '/dashboard/tickets/_/?id=9', {
      prepare: async (context) => {
        await context.addInitScript(VIOLATIONS);
      },
    });
    await expect.poll(() => page.getAttribute('[data-route]', 'data-route-value')).toBe('9');
    await page.goto(`${harness.origin}/dashboard/conversations/_/?id=42`);
    await page.waitForLoadState('networkidle');
    expect(await page.evaluate(() => (window as any).violations)).toContain('script-src-elem inline');
    // Without its scripts the page never gets past the shell's pre-rendered wait, session or not.
    expect(
      await page.evaluate(() => document.querySelector('[data-route]')?.getAttribute('data-route-value') ?? null),
    ).toBeNull();
    expect(await page.getByText('Loading your workspace…').count()).toBe(1);
  });
});
