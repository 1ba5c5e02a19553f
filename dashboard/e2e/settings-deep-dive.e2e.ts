import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { bodiesOf, countOf, openSettingsScreen, toastTitled } from './settings-screens';

const harness = useHarness();
const DD = '/v1/dashboard/deep-dive';

const PROGRESS = { label: '', part: 2, part_count: 3, topic_index_in_part: 4, topics_in_part: 20 };
const QUESTION = { title: 'Loud noise', prompt: 'What does your best person say?', skippable: true };

function sessionView(changes: Record<string, unknown> = {}) {
  return {
    status: 'in_progress',
    question: QUESTION,
    follow_up: null,
    followups_used: 0,
    progress: PROGRESS,
    ...changes,
  };
}

const item = (id: string, part: number, status = 'draft', title = `Item ${id}`) => ({
  id,
  part,
  title,
  body: `Body of ${id}`,
  status,
});

/** Serves the two reads from values a test may change between them. */
function serveInterview(session: unknown, draft: unknown) {
  const current = { session, draft };
  harness.api.on('GET', `${DD}/session`, () => ({ json: current.session }));
  harness.api.on('GET', `${DD}/draft`, () => ({ json: current.draft }));
  return current;
}

describe('the profession deep dive screen', () => {
  it('asks the question with its progress, sends answers as typed, shows follow-ups and moves on to the review', async () => {
    const current = serveInterview(sessionView(), { status: 'in_progress', items: [], progress: PROGRESS });
    harness.api.on('POST', `${DD}/answer`, (request) => {
      const { text } = request.json<{ text: string }>();
      return text.includes('short')
        ? { json: sessionView({ follow_up: 'Can you give an example?', followups_used: 1 }) }
        : { json: sessionView({ status: 'reviewing', question: null }) };
    });
    const { page } = await openSettingsScreen(harness, 'deep-dive');
    await page.getByText('Part 2 of 3, 4 of 20 topics').waitFor();
    expect(await page.getByRole('heading', { name: 'Loud noise' }).count()).toBe(1);
    expect(await page.getByText('What does your best person say?').count()).toBe(1);

    const area = page.getByLabel('Your answer');
    const save = page.getByRole('button', { name: 'Save answer' });
    await area.fill('   ');
    expect(await save.isDisabled()).toBe(true);
    await area.fill('  short one');
    await save.click();
    await page.getByText('Follow-up 1 of 2 — a bit more detail helps Ruvo answer like you.').waitFor();
    expect(await page.getByText('Can you give an example?').count()).toBe(1);
    expect(await page.getByText('What does your best person say?').count()).toBe(0);
    expect(await area.inputValue()).toBe('');
    expect(bodiesOf(harness, 'POST', `${DD}/answer`)).toEqual([{ text: '  short one' }]);
    expect(countOf(harness, 'GET', `${DD}/session`)).toBe(1);

    current.draft = { status: 'reviewing', items: [item('a', 2)], progress: { ...PROGRESS, label: 'All done' } };
    await area.fill('A full answer about the noise and what we do next.');
    await save.click();
    await page.getByText(/^All done\. Approve each item before Ruvo can use it with customers\./).waitFor();
    expect(await page.getByRole('button', { name: 'Interview', exact: true }).isDisabled()).toBe(true);
  });

  it('skips with an empty body and reports a failed save, keeping the answer', async () => {
    serveInterview(sessionView(), { status: 'in_progress', items: [] });
    harness.api.on('POST', `${DD}/skip`, { json: sessionView({ question: { ...QUESTION, title: 'Smell' } }) });
    harness.api.on('POST', `${DD}/answer`, { status: 503, json: { detail: 'Brain is asleep' } });
    const { page } = await openSettingsScreen(harness, 'deep-dive');
    await page.getByRole('button', { name: 'Skip this topic' }).click();
    await page.getByRole('heading', { name: 'Smell' }).waitFor();
    expect(bodiesOf(harness, 'POST', `${DD}/skip`)).toEqual([{}]);

    await page.getByLabel('Your answer').fill('Kept text');
    await page.getByRole('button', { name: 'Save answer' }).click();
    expect(await toastTitled(page, 'Couldn’t save that')).toMatchObject({
      kind: 'error',
      description: 'Brain is asleep',
    });
    expect(await page.getByLabel('Your answer').inputValue()).toBe('Kept text');

    await page.getByRole('button', { name: 'Review anytime' }).click();
    await page.getByText('Nothing to review yet').waitFor();
  });

  it('opens a reviewing session on the review, grouped by part, and edits, approves, deletes and completes', async () => {
    const current = serveInterview(sessionView({ status: 'reviewing' }), {
      status: 'reviewing',
      progress: PROGRESS,
      items: [item('b/1', 2), item('x', 1, 'approved'), item('gone', 1, 'deleted'), item('odd', 4), item('c', 2)],
    });
    harness.api.on('PATCH', `${DD}/items/b%2F1`, { json: {} });
    harness.api.on('POST', `${DD}/items/c/approve`, { json: {} });
    harness.api.on('DELETE', `${DD}/items/c`, { status: 500, json: { detail: 'Could not delete' } });
    harness.api.on('POST', `${DD}/complete`, () => {
      current.draft = { status: 'completed', progress: PROGRESS, items: [] };
      return { json: {} };
    });
    const { page } = await openSettingsScreen(harness, 'deep-dive');
    await page.getByText(/^Part 2 of 3, 4 of 20 topics\. Approve each item/).waitFor();
    expect(await page.getByRole('button', { name: 'Interview', exact: true }).isDisabled()).toBe(false);
    const sections = await page
      .locator('section[aria-label]')
      .evaluateAll((nodes) =>
        nodes.map((node) => [
          node.getAttribute('aria-label'),
          [...node.querySelectorAll('[data-deep-dive-item]')].map((card) => card.getAttribute('data-deep-dive-item')),
        ]),
      );
    expect(sections).toEqual([
      ['Expertise extraction', ['x']],
      ['Scenario training', ['b/1', 'c']],
    ]);
    const card = (id: string) => page.locator(`[data-deep-dive-item="${id}"]`);
    expect(await card('x').getByText('Approved').count()).toBe(1);
    expect(await card('x').getByRole('button', { name: 'Approve' }).count()).toBe(0);
    expect(await card('c').getByText('Needs approval').count()).toBe(1);

    await card('c').getByRole('button', { name: 'Edit' }).click();
    await card('b/1').getByRole('button', { name: 'Edit' }).click();
    expect(await card('c').getByLabel('Item title').count()).toBe(0);
    await card('b/1').getByLabel('Item title').fill('New title');
    await card('b/1').getByLabel('Item body').fill('New body');
    const reads = countOf(harness, 'GET', `${DD}/draft`);
    await card('b/1').getByRole('button', { name: 'Save' }).click();
    await expect.poll(() => card('b/1').getByLabel('Item title').count()).toBe(0);
    expect(bodiesOf(harness, 'PATCH', `${DD}/items/b%2F1`)).toEqual([{ title: 'New title', body: 'New body' }]);
    await expect.poll(() => countOf(harness, 'GET', `${DD}/draft`)).toBeGreaterThan(reads);

    await card('c').getByRole('button', { name: 'Approve' }).click();
    await expect.poll(() => countOf(harness, 'POST', `${DD}/items/c/approve`)).toBe(1);
    await card('c').getByRole('button', { name: 'Delete' }).click();
    expect(await toastTitled(page, 'Couldn’t update that item')).toMatchObject({ description: 'Could not delete' });

    await page.getByRole('button', { name: 'Mark interview complete' }).click();
    await page.getByText('Interview complete. Only approved items are live.').waitFor();
  });

  it('names a failed session read, and shows nothing to review for a draft of deleted items', async () => {
    harness.api.on('GET', `${DD}/session`, { status: 500, json: { detail: 'down' } });
    harness.api.on('GET', `${DD}/draft`, { json: { status: 'reviewing', items: [] } });
    const failed = await openSettingsScreen(harness, 'deep-dive');
    await failed.page.getByText('Couldn’t load the interview').waitFor();
    expect(await failed.page.getByText('Check that the brain is running, then try again.').count()).toBe(1);

    serveInterview(sessionView({ status: 'reviewing', question: null }), {
      status: 'reviewing',
      items: [item('a', 1, 'deleted')],
    });
    const empty = await openSettingsScreen(harness, 'deep-dive');
    await empty.page.getByText('Nothing to review yet').waitFor();
  });
});
