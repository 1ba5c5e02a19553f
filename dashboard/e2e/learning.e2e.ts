import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { ApiReply } from './harness/fake-api';
import { useHarness } from './harness/harness';
import { bodiesOf, toastTitled } from './settings-screens';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const LEARNING = '/v1/dashboard/learning';

const suggestion = (id: string, fields: Record<string, unknown> = {}) => ({
  id,
  category: 'faq',
  status: 'pending',
  title: `Suggestion ${id}`,
  proposed_text: `Proposed ${id}`,
  evidence_count: 2,
  evidence: [`Quote ${id}`],
  confidence: 0.5,
  never_auto_apply_reason: null,
  ...fields,
});

const STATE = {
  enabled: true,
  auto_apply_low_risk: false,
  last_ran_at: null,
  due: true,
  pending_count: 2,
  suggestions: [
    suggestion('s1', { confidence: 0.876, evidence_count: 1, never_auto_apply_reason: 'price' }),
    suggestion('s2', { category: 'hours' }),
    suggestion('s3', { status: 'accepted', category: 'service' }),
  ],
};

const screen = (page: Page) => page.locator('[data-screen="learning"]');
const card = (page: Page, id: string) => page.locator(`[data-suggestion="${id}"]`);

async function openLearning(state: ApiReply | (() => ApiReply) = { json: STATE }) {
  harness.api.on('GET', LEARNING, state);
  serveSettings(harness);
  const opened = await openDashboard(harness, '/dashboard/learning/', { shell: true, reducedMotion: true });
  await screen(opened.page).waitFor();
  return opened.page;
}

describe('the learning screen', () => {
  it('shows the switches, the run line, the pending cards and what was decided', async () => {
    const page = await openLearning();
    await card(page, 's1').waitFor();
    expect(await page.getByRole('switch', { name: 'Weekly self-learning' }).getAttribute('aria-checked')).toBe('true');
    expect(await page.locator('[data-last-run]').textContent()).toBe('Not run yet. Due this week.');
    expect(await card(page, 's1').textContent()).toContain('FAQ · 1 example · 88% confidence');
    expect(await card(page, 's1').textContent()).toContain('Never auto-apply (price)');
    expect(await card(page, 's2').textContent()).toContain('Hours · 2 examples · 50% confidence');
    expect(await page.locator('[data-decided="s3"]').textContent()).toBe('Service · AcceptedProposed s3');
  });

  it('turns a switch with one key and reads the state again', async () => {
    let reads = 0;
    harness.api.on('PATCH', '/v1/dashboard/settings', { json: {} });
    const page = await openLearning(() => ({ json: { ...STATE, auto_apply_low_risk: ++reads > 1 } }));
    await page.getByRole('switch', { name: 'Auto-apply low-risk FAQ wording' }).click();
    await expect
      .poll(() => page.getByRole('switch', { name: 'Auto-apply low-risk FAQ wording' }).getAttribute('aria-checked'))
      .toBe('true');
    expect(bodiesOf(harness, 'PATCH', '/v1/dashboard/settings')).toEqual([
      { weekly_self_learning_auto_apply_low_risk: true },
    ]);
  });

  it.each([
    [{ status: 'ran', created: 1, auto_applied: 0 }, 'Queued 1 suggestion.'],
    [{ status: 'ran', created: 0, auto_applied: 0 }, 'Queued 0 suggestions.'],
    [{ status: 'not_due', created: 0, auto_applied: 0 }, 'Already ran this ISO week.'],
  ])('a scan answered %j says %s', async (reply, text) => {
    harness.api.on('POST', '/v1/dashboard/learning/run', { json: reply });
    const page = await openLearning();
    await page.getByRole('button', { name: 'Scan this week' }).click();
    expect((await toastTitled(page, 'Weekly scan finished')).description).toBe(text);
  });

  it('moves edit mode to the second card with its own text and saves the edit', async () => {
    harness.api.on('POST', '/v1/dashboard/learning/suggestions/s2', { json: suggestion('s2', { status: 'accepted' }) });
    const page = await openLearning();
    await card(page, 's1').getByRole('button', { name: 'Edit' }).click();
    await card(page, 's1').getByLabel('Edit suggested wording').fill('Changed one');
    await card(page, 's2').getByRole('button', { name: 'Edit' }).click();
    expect(await card(page, 's1').getByLabel('Edit suggested wording').count()).toBe(0);
    const box = card(page, 's2').getByLabel('Edit suggested wording');
    expect(await box.inputValue()).toBe('Proposed s2');
    await box.fill('Open at 7 on weekdays');
    await card(page, 's2').getByRole('button', { name: 'Save edit' }).click();
    const toast = await toastTitled(page, 'Accepted');
    expect(toast).toEqual({
      kind: 'success',
      title: 'Accepted',
      description: 'Saved for this shop. Nothing was sent to a customer.',
    });
    expect(bodiesOf(harness, 'POST', '/v1/dashboard/learning/suggestions/s2')).toEqual([
      { action: 'edit', edited_text: 'Open at 7 on weekdays' },
    ]);
  });

  it('dismisses with an info toast, and names a failed decision', async () => {
    harness.api.on('POST', '/v1/dashboard/learning/suggestions/s1', {
      json: suggestion('s1', { status: 'dismissed' }),
    });
    harness.api.on('POST', '/v1/dashboard/learning/suggestions/s2', { status: 404, json: { detail: 'Gone already' } });
    const page = await openLearning();
    await card(page, 's1').getByRole('button', { name: 'Dismiss' }).click();
    expect((await toastTitled(page, 'Dismissed')).kind).toBe('info');
    await card(page, 's2').getByRole('button', { name: 'Accept' }).click();
    expect((await toastTitled(page, "Couldn't update")).description).toBe('Gone already');
  });

  it('with learning off disables the scan and says to turn learning on', async () => {
    const page = await openLearning({ json: { enabled: false, suggestions: [] } });
    await page.getByText('Nothing waiting').waitFor();
    expect(await page.getByRole('button', { name: 'Scan this week' }).isDisabled()).toBe(true);
    expect(await screen(page).textContent()).toContain('Turn weekly self-learning on to collect suggestions');
  });

  it('shows its error with the message and loads again', async () => {
    let calls = 0;
    const page = await openLearning(() =>
      ++calls === 1 ? { status: 500, json: { detail: 'Learning is resting' } } : { json: STATE },
    );
    await page.getByText("Couldn't load learning").waitFor();
    expect(await screen(page).textContent()).toContain('Learning is resting');
    await page.getByRole('button', { name: 'Try again' }).click();
    await card(page, 's1').waitFor();
  });
});
