import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { ApiHandler, ApiReply } from './harness/fake-api';
import { useHarness } from './harness/harness';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const SNAPSHOT = '/v1/marketing/outreach/snapshot';
const LEADS = '/v1/marketing/leads';
const TOKEN = /^Bearer tok-[12]$/;

const lead = (id: string, fields: Record<string, unknown> = {}) => ({
  lead_id: id,
  business_name: `Shop ${id}`,
  city: 'Denver',
  state: 'CO',
  score: 50,
  ...fields,
});

function serveOutreach(snapshot: ApiReply | ApiHandler, leads: ApiReply | ApiHandler) {
  harness.api.on('GET', SNAPSHOT, snapshot);
  harness.api.on('GET', LEADS, leads);
}

const marketingRequests = () => harness.api.requests.filter((request) => request.path.startsWith('/v1/marketing/'));

async function openOutreach(options: { shell?: boolean; signedOut?: boolean } = { shell: true }) {
  serveSettings(harness);
  const opened = await openDashboard(harness, '/dashboard/marketing/', { reducedMotion: true, ...options });
  await opened.page.locator('[data-screen="marketing"]').waitFor();
  return opened;
}

const figures = (page: Page) =>
  page.$$eval('[data-figure]', (nodes) =>
    nodes.map((node) => [
      node.getAttribute('data-figure'),
      node.querySelector('[data-count-up]')?.getAttribute('data-count-up'),
      node.querySelector('[data-caption]')?.textContent,
    ]),
  );
const playbook = (page: Page) => page.locator('[data-playbook] li').allTextContents();
const trailing = (page: Page) => page.locator('[data-queue-trailing]').textContent();

describe('the outreach screen', () => {
  it('asks for nothing without a bearer token and shows the zero figures and the empty queue', async () => {
    const { page } = await openOutreach({ shell: false });
    await page.getByText('No leads in the queue yet.').waitFor();
    expect(await figures(page)).toEqual([
      ['Leads in pipeline', '0', 'From your saved lead list'],
      ['Hot leads', '0', 'Score 80+ — call these first'],
      ['Messages sent', '0', 'Across all outreach steps'],
      ['In flight', '0', 'Pending + sending right now'],
    ]);
    expect(await playbook(page)).toEqual([
      'Import a list of local businesses in Settings → Lead list so Ruvo has people to contact.',
    ]);
    expect(marketingRequests()).toEqual([]);
  });

  it('sends both reads with the token and shows the queue, the figures and the playbook', async () => {
    serveOutreach(
      { json: { queue: { pending: 2, sending: 1, sent: 9, failed: 1, cancelled: 3 }, tenant_id: 'c1' } },
      {
        json: {
          leads: [lead('a', { score: 80 }), lead('b', { score: 79, state: '' }), lead('c', { score: undefined })],
        },
      },
    );
    const { page } = await openOutreach();
    await page.locator('[data-queue-row]').nth(2).waitFor();
    // The shell's session refresh may swap the token while the reads are on their way.
    expect(marketingRequests().map((request) => request.headers.authorization)).toEqual([
      expect.stringMatching(TOKEN),
      expect.stringMatching(TOKEN),
    ]);
    expect(await figures(page)).toEqual([
      ['Leads in pipeline', '3', 'From your saved lead list'],
      ['Hot leads', '1', 'Score 80+ — call these first'],
      ['Messages sent', '9', 'Across all outreach steps'],
      ['In flight', '3', '3 cancelled · 1 failed'],
    ]);
    expect(await trailing(page)).toBe('3 in flight · 3 cancelled');
    const rows = await page.$$eval('[data-queue-row]', (nodes) =>
      nodes.map((node) => [node.getAttribute('data-queue-row'), node.getAttribute('data-state'), node.textContent]),
    );
    expect(rows).toEqual([
      ['Hot', 'in-flight', 'HotShop aDenver, CO Score 80/100'],
      ['Queued', 'in-flight', 'QueuedShop bDenver Score 79/100'],
      ['Needs score', 'paused', 'Needs scoreShop cDenver, CO Score 0/100'],
    ]);
    expect(await playbook(page)).toEqual([
      'Reach out to 1 hot prospect (score 80+) with a personal intro.',
      'Send the 2 waiting messages in the queue.',
      'Review 1 failed send and re-queue or cancel.',
    ]);
  });

  it('reads an unready snapshot as zeros and still lists the leads', async () => {
    serveOutreach({ status: 503, json: { detail: 'not ready' } }, { json: { leads: [lead('a')] } });
    const { page } = await openOutreach();
    await page.locator('[data-queue-row]').first().waitFor();
    expect(await trailing(page)).toBe('0 in flight · 0 cancelled');
    expect(await page.locator('[data-outreach-error]').count()).toBe(0);
  });

  it('shows a failed lead read with its detail, takes neither read, and recovers on Retry', async () => {
    let fail = true;
    serveOutreach({ json: { queue: { sent: 4 } } }, () =>
      fail ? { status: 500, json: { detail: 'boom' } } : { json: { leads: [lead('a'), lead('b')] } },
    );
    const { page } = await openOutreach();
    const error = page.locator('[data-outreach-error]');
    await error.getByText("Couldn't load outreach").waitFor();
    expect(await error.textContent()).toContain('boom');
    expect((await figures(page)).map((figure) => figure[1])).toEqual(['0', '0', '0', '0']);
    fail = false;
    await error.getByRole('button', { name: 'Retry' }).click();
    await error.waitFor({ state: 'detached' });
    await page.locator('[data-queue-row]').nth(1).waitFor();
    expect((await figures(page)).map((figure) => figure[1])).toEqual(['2', '0', '4', '0']);
  });

  it('shows the snapshot failure before the lead failure', async () => {
    serveOutreach({ status: 500, json: { detail: 'snapshot down' } }, { status: 500, json: { detail: 'leads down' } });
    const first = await openOutreach();
    const error = first.page.locator('[data-outreach-error]');
    await error.waitFor();
    expect(await error.textContent()).toContain('snapshot down');
    expect(await error.textContent()).not.toContain('leads down');
  });

  it('counts 30 leads in the pipeline and queues the first 25', async () => {
    const leads = Array.from({ length: 30 }, (_, index) => lead(`l${index}`));
    serveOutreach({ json: { queue: {} } }, { json: { leads } });
    const { page } = await openOutreach();
    await page.locator('[data-queue-row]').nth(24).waitFor();
    expect(await page.locator('[data-queue-row]').count()).toBe(25);
    expect((await figures(page))[0][1]).toBe('30');
  });

  it('leads on to the customers and, behind a disclosure, to the importer', async () => {
    serveOutreach({ json: { queue: {} } }, { json: { leads: [] } });
    const { page } = await openOutreach();
    await page.getByText('No leads in the queue yet.').waitFor();
    expect(await page.getByRole('link', { name: 'See customers' }).getAttribute('href')).toMatch(
      /^\/dashboard\/customers\/?$/,
    );
    await page.getByRole('button', { name: 'Lead list import' }).click();
    expect(await page.getByRole('link', { name: 'Open importer' }).getAttribute('href')).toMatch(
      /^\/dashboard\/settings\/lead-list\/?$/,
    );
  });
});
