import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { ApiReply } from './harness/fake-api';
import { useHarness } from './harness/harness';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const DIGEST = '/v1/dashboard/digest';
const LEARNING = '/v1/dashboard/learning';

const BRIEFING = {
  available: true,
  digest: {
    generated_at: '2026-03-10T12:30:00Z',
    headline: 'Three calls caught overnight',
    sms_body: '3 calls, 1 booking',
    stats: { calls: 3, synthesized: true, source: 'model', top_caller: 'Ann Lee' },
    body_markdown: '### Overnight\n- **3** calls caught\n- One booking\nA <b>quiet</b> night<script>alert(1)</script>',
  },
};

const screen = (page: Page) => page.locator('[data-screen="digest"]');

async function openDigest(digest: ApiReply | (() => ApiReply), learning: ApiReply = { json: { enabled: false } }) {
  harness.api.on('GET', DIGEST, digest);
  harness.api.on('GET', LEARNING, learning);
  serveSettings(harness);
  const opened = await openDashboard(harness, '/dashboard/digest/', { shell: true, reducedMotion: true });
  await screen(opened.page).waitFor();
  return opened.page;
}

describe('the morning digest', () => {
  it('shows the headline, the figures and the formatted body', async () => {
    const page = await openDigest({ json: BRIEFING });
    await page.locator('[data-digest-headline]').waitFor();
    expect(await page.locator('[data-digest-headline]').textContent()).toBe('Three calls caught overnight');
    expect(await screen(page).textContent()).toContain('SMS: 3 calls, 1 booking');
    expect(await page.locator('[data-digest-badge]').textContent()).toBe('Mar 10, 2026, 7:30 AM');
    expect(
      await page.locator('[data-digest-tile]').evaluateAll((tiles) => tiles.map((tile) => tile.textContent)),
    ).toEqual(['calls3', 'top callerAnn Lee']);
    const body = page.locator('[data-digest-body]');
    expect(await body.locator('h3').textContent()).toBe('Overnight');
    expect(await body.locator('li').evaluateAll((items) => items.map((item) => item.textContent))).toEqual([
      '3 calls caught',
      'One booking',
    ]);
    expect(await body.locator('li strong').textContent()).toBe('3');
    expect(await body.locator('p').textContent()).toBe('A quiet night');
    expect(await body.locator('b, script').count()).toBe(0);
  });

  it('shows the empty state and the waiting badge without a briefing', async () => {
    const page = await openDigest({ json: { available: false, digest: null } });
    await page.getByText('No briefing yet.').waitFor();
    expect(await page.locator('[data-digest-badge]').textContent()).toBe('Live when ready');
    expect(await screen(page).textContent()).toContain('What happened overnight.');
  });

  it("shows the service's message on a failed read and loads again on Try again", async () => {
    let calls = 0;
    const page = await openDigest(() =>
      ++calls === 1 ? { status: 503, json: { detail: 'Briefings are paused' } } : { json: BRIEFING },
    );
    await page.getByText("Couldn't load today's briefing").waitFor();
    expect(await screen(page).textContent()).toContain('Briefings are paused');
    await page.getByRole('button', { name: 'Try again' }).click();
    await page.locator('[data-digest-headline]').waitFor();
  });

  it.each([
    [{ json: { enabled: false, suggestions: [] } }, 'off', 'Weekly learning is off', 'Open Learning'],
    [
      { json: { enabled: true, suggestions: [{ status: 'accepted', title: 'Old' }] } },
      'quiet',
      'Nothing new this week',
      'Open Learning',
    ],
    [
      {
        json: {
          enabled: true,
          suggestions: [
            { status: 'pending', title: 'Say we open at 7' },
            { status: 'pending', title: 'Second' },
          ],
        },
      },
      'pending',
      '2 suggestions waiting for you.',
      'Review',
    ],
    [{ status: 500, json: { detail: 'x' } }, 'unavailable', 'Learning page', 'Learning page'],
  ])('the learning card of %j is %s', async (learning, kind, line, link) => {
    const page = await openDigest({ json: BRIEFING }, learning);
    const card = page.locator(`[data-learning-card="${kind}"]`);
    await card.waitFor();
    expect(await card.textContent()).toContain(line);
    expect(await card.getByRole('link', { name: link }).getAttribute('href')).toMatch(/^\/dashboard\/learning\/?$/);
  });
});
