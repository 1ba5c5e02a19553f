import type { Page, Route } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { ApiReply, ApiRequest } from './harness/fake-api';
import { useHarness } from './harness/harness';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const LIST = '/v1/dashboard/call-logs';
const START = new Date('2026-03-10T15:00:00Z');

function call(id: string, fields: Record<string, unknown> = {}) {
  return {
    id,
    from_number: `+1555000${id.padStart(4, '0')}`,
    to_number: '+15555550100',
    call_status: 'completed',
    direction: 'inbound',
    duration_seconds: 42,
    recorded_at: new Date(Date.now() - 3_600_000).toISOString(),
    summary: null,
    summary_bullets: null,
    intent_hints: null,
    transcript: null,
    recording_url: null,
    ...fields,
  };
}

/** A mono 8-bit WAV of silence lasting `seconds`. */
function wav(seconds: number, rate = 8_000): Buffer {
  const samples = seconds * rate;
  const file = Buffer.alloc(44 + samples, 0x80);
  file.write('RIFF', 0);
  file.writeUInt32LE(36 + samples, 4);
  file.write('WAVEfmt ', 8);
  file.writeUInt32LE(16, 16);
  file.writeUInt16LE(1, 20);
  file.writeUInt16LE(1, 22);
  file.writeUInt32LE(rate, 24);
  file.writeUInt32LE(rate, 28);
  file.writeUInt16LE(1, 32);
  file.writeUInt16LE(8, 34);
  file.write('data', 36);
  file.writeUInt32LE(samples, 40);
  return file;
}

function serveCalls(list: (request: ApiRequest) => ApiReply) {
  serveSettings(harness);
  harness.api.on('GET', LIST, list);
}

const listRequests = () => harness.api.requests.filter((request) => request.path === LIST);

async function openCalls(options: { clock?: Date } = {}) {
  const opened = await openDashboard(harness, '/dashboard/calls/', { shell: true, ...options });
  await opened.page.locator('[data-screen="calls"]').waitFor();
  return opened;
}

const toastTitles = (page: Page) => page.locator('[data-toast-region] [role="status"] p:first-child').allTextContents();

describe('the call log', () => {
  it('pages 50 calls at a time: with 51 "Next" loads offset 50', async () => {
    serveCalls((request) => {
      const offset = Number(request.query.get('offset'));
      const count = offset === 0 ? 50 : 1;
      return { json: { call_logs: Array.from({ length: count }, (_, i) => call(String(offset + i))), total: 51 } };
    });
    const { page } = await openCalls();
    await page.getByRole('heading', { name: 'Calls · 51' }).waitFor();
    expect(await page.getByText('51 calls').count()).toBe(1);
    expect([...listRequests()[0].query.entries()]).toEqual([
      ['limit', '50'],
      ['offset', '0'],
    ]);
    await page.getByRole('button', { name: 'Next' }).click();
    await page.getByRole('group', { name: 'Call from +15550000050 — Completed' }).waitFor();
    expect(listRequests().at(-1)!.query.get('offset')).toBe('50');
  });

  it('shows no pager for exactly 50 calls', async () => {
    serveCalls(() => ({ json: { call_logs: Array.from({ length: 50 }, (_, i) => call(String(i))), total: 50 } }));
    const { page } = await openCalls();
    await page.getByRole('heading', { name: 'Calls · 50' }).waitFor();
    expect(await page.getByRole('navigation', { name: 'Pages' }).count()).toBe(0);
  });

  it('opens a row to its recording, summary, intent signals and transcript', async () => {
    serveCalls(() => ({
      json: {
        call_logs: [
          call('1', {
            call_status: 'no_answer',
            summary: 'Drain cleaning booked',
            summary_bullets: ['Kitchen sink backup', 'Booked Tuesday 2 pm'],
            intent_hints: ['book', 'drain'],
            transcript: 'Customer: Hi\nRuvo: Hello',
            recording_url: `${harness.api.base}/recordings/1.wav`,
          }),
          call('2', { intent_hints: ['quote'], call_status: 'failed', direction: 'outbound' }),
        ],
      },
    }));
    const { page, context } = await openCalls();
    await context.route('**/recordings/1.wav', (route) =>
      route.fulfill({ status: 200, contentType: 'audio/wav', body: wav(1) }),
    );
    const row = page.getByRole('button', { name: 'Call from +15550000001 — No-answer' });
    await row.waitFor();
    // The heading counts the calls on the page when the reply has no total.
    await page.getByRole('heading', { name: 'Calls · 2' }).waitFor();
    const item = page.locator('[data-call="1"]');
    expect(await item.getAttribute('data-tone')).toBe('warn');
    expect(await item.innerText()).toContain('Kitchen sink backup');
    expect(await row.getAttribute('aria-expanded')).toBe('false');

    await row.click();
    expect(await row.getAttribute('aria-expanded')).toBe('true');
    const panel = item.locator('[data-call-panel]');
    const headings = await panel.locator('h3').allTextContents();
    expect(headings).toEqual(['Recording', 'Summary', 'Intent signals', 'Transcript']);
    expect(await panel.locator('li').allTextContents()).toEqual([
      'Kitchen sink backup',
      'Booked Tuesday 2 pm',
      'book',
      'drain',
    ]);
    expect(await panel.locator('pre').textContent()).toBe('Customer: Hi\nRuvo: Hello');
    await panel.getByRole('button', { name: 'Play recording' }).waitFor();
    expect(await panel.locator('audio').count()).toBe(1);
    expect(await panel.locator('audio').getAttribute('preload')).toBe('metadata');
    expect(await panel.locator('[data-bars] > span').count()).toBe(18);

    // The first bullet stands under the row only while it is closed.
    expect(await row.innerText()).not.toContain('Kitchen sink backup');

    // A call with only intent signals has nothing to open.
    const other = page.getByRole('group', { name: 'Call from +15550000002 — Failed' });
    expect(await other.innerText()).toContain('Outbound');
    expect(await page.locator('[data-call="2"]').getAttribute('data-tone')).toBe('crit');
  });

  it('reads 0:00 for a recording of unknown length until its metadata arrives, then its length', async () => {
    serveCalls(() => ({
      json: {
        call_logs: [call('1', { duration_seconds: null, recording_url: `${harness.api.base}/recordings/short.wav` })],
        total: 1,
      },
    }));
    const { page, context } = await openCalls();
    let release!: () => void;
    const held = new Promise<void>((resolve) => (release = resolve));
    const asked: Route[] = [];
    await context.route('**/recordings/short.wav', async (route) => {
      asked.push(route);
      await held;
      await route.fulfill({ status: 200, contentType: 'audio/wav', body: wav(3) });
    });
    const row = page.getByRole('button', { name: 'Call from +15550000001 — Completed' });
    expect(await row.innerText()).toContain('—');
    await row.click();
    const readOut = page.locator('[data-read-out]');
    await expect.poll(() => asked.length).toBeGreaterThan(0);
    expect(await readOut.textContent()).toBe('0:00');
    release();
    await expect.poll(() => readOut.textContent()).toBe('0:03');
  });

  it('plays and pauses the recording, the bars moving only while it plays', async () => {
    serveCalls(() => ({
      json: { call_logs: [call('1', { recording_url: `${harness.api.base}/recordings/long.wav` })], total: 1 },
    }));
    const { page, context } = await openCalls();
    await context.route('**/recordings/long.wav', (route) =>
      route.fulfill({ status: 200, contentType: 'audio/wav', body: wav(20) }),
    );
    await page.getByRole('button', { name: 'Call from +15550000001 — Completed' }).click();
    const bars = page.locator('[data-bars]');
    await page.locator('[data-read-out]', { hasText: '0:20' }).waitFor();
    expect(await bars.getAttribute('data-bars')).toBe('still');
    await page.getByRole('button', { name: 'Play recording' }).click();
    await page.getByRole('button', { name: 'Pause recording' }).waitFor();
    expect(await bars.getAttribute('data-bars')).toBe('moving');
    await page.getByRole('button', { name: 'Pause recording' }).click();
    await page.getByRole('button', { name: 'Play recording' }).waitFor();
    expect(await bars.getAttribute('data-bars')).toBe('still');
  });

  it('returns to the start when a recording ends', async () => {
    serveCalls(() => ({
      json: { call_logs: [call('1', { recording_url: `${harness.api.base}/recordings/end.wav` })], total: 1 },
    }));
    const { page, context } = await openCalls();
    await context.route('**/recordings/end.wav', (route) =>
      route.fulfill({ status: 200, contentType: 'audio/wav', body: wav(1) }),
    );
    await page.getByRole('button', { name: 'Call from +15550000001 — Completed' }).click();
    await page.locator('[data-read-out]', { hasText: '0:01' }).waitFor();
    await page.getByRole('button', { name: 'Play recording' }).click();
    await page.getByRole('button', { name: 'Pause recording' }).waitFor();
    await page.getByRole('button', { name: 'Play recording' }).waitFor();
    expect(await page.locator('audio').evaluate((audio: HTMLAudioElement) => audio.currentTime)).toBe(0);
    expect(await page.locator('[data-read-out]').textContent()).toBe('0:01');
  });

  it('stays ready to play when the recording cannot be played', async () => {
    serveCalls(() => ({
      json: { call_logs: [call('1', { recording_url: `${harness.api.base}/recordings/gone.wav` })], total: 1 },
    }));
    const { page, context } = await openCalls();
    const asked: string[] = [];
    await context.route('**/recordings/gone.wav', (route) => {
      asked.push(route.request().url());
      return route.fulfill({ status: 404, body: 'gone' });
    });
    await page.getByRole('button', { name: 'Call from +15550000001 — Completed' }).click();
    await page.getByRole('button', { name: 'Play recording' }).click();
    await expect
      .poll(() => page.locator('audio').evaluate((audio: HTMLAudioElement) => audio.error?.code ?? 0))
      .toBeGreaterThan(0);
    expect(asked.length).toBeGreaterThan(0);
    expect(await page.getByRole('button', { name: 'Play recording' }).count()).toBe(1);
    expect(await page.locator('[data-read-out]').textContent()).toBe('0:42');
  });

  it('keeps the bars still under reduced motion, also while playing', async () => {
    serveCalls(() => ({
      json: { call_logs: [call('1', { recording_url: `${harness.api.base}/recordings/long.wav` })], total: 1 },
    }));
    const { page, context } = await openDashboard(harness, '/dashboard/calls/', { shell: true, reducedMotion: true });
    await context.route('**/recordings/long.wav', (route) =>
      route.fulfill({ status: 200, contentType: 'audio/wav', body: wav(20) }),
    );
    await page.getByRole('button', { name: 'Call from +15550000001 — Completed' }).click();
    await page.getByRole('button', { name: 'Play recording' }).click();
    await page.getByRole('button', { name: 'Pause recording' }).waitFor();
    expect(await page.locator('[data-bars]').getAttribute('data-bars')).toBe('still');
  });

  it('shows the error panel when a read fails, also over a shown list, until the next refresh succeeds', async () => {
    let failing = true;
    serveCalls(() =>
      failing ? { status: 500, json: { detail: 'down' } } : { json: { call_logs: [call('1')], total: 1 } },
    );
    const { page } = await openCalls({ clock: START });
    const panel = page.getByText("Couldn't load call logs");
    await panel.waitFor();
    expect(
      await page.getByText('Check your connection. Ruvo stores every call securely in the meantime.').count(),
    ).toBe(1);
    expect(await page.getByRole('button', { name: 'Try again' }).count()).toBe(0);

    failing = false;
    const rowName = { name: 'Call from +15550000001 — Completed' };
    // Move the clock refresh by refresh until the list is back, however long the browser takes to ask.
    await expect
      .poll(
        async () => {
          if ((await page.getByRole('group', rowName).count()) === 0) await page.clock.runFor(30_100);
          return page.getByRole('group', rowName).count();
        },
        { timeout: 20_000 },
      )
      .toBe(1);

    failing = true;
    await expect
      .poll(
        async () => {
          if (!(await panel.isVisible())) await page.clock.runFor(30_100);
          return panel.isVisible();
        },
        { timeout: 20_000 },
      )
      .toBe(true);
    expect(await page.getByRole('group', rowName).count()).toBe(0);
  });

  it('shows the thinking indicator while the page has no reply yet', async () => {
    let answer!: (reply: ApiReply) => void;
    serveCalls(() => new Promise<ApiReply>((resolve) => (answer = resolve)) as unknown as ApiReply);
    const { page } = await openCalls();
    await page.getByText('Loading the recording').waitFor();
    expect(await page.getByText('Reading the transcript').count()).toBe(1);
    await expect.poll(() => listRequests().length).toBe(1);
    answer({ json: { call_logs: [], total: 0 } });
    await page.getByRole('heading', { name: 'No calls yet' }).waitFor();
    expect(await page.getByText('Loading the recording').count()).toBe(0);
    const setUp = page.getByRole('link', { name: 'Set up your phone' });
    expect(await setUp.getAttribute('href')).toMatch(/^\/dashboard\/voice\/?$/);
    expect(await page.getByRole('link', { name: 'Set the greeting' }).count()).toBe(1);
  });

  it('exports the whole log, and says so when the export fails', async () => {
    serveCalls(() => ({ json: { call_logs: [call('1')], total: 1 } }));
    harness.api.on('GET', '/v1/dashboard/export/calls.csv', { status: 500, body: 'export broke' });
    const { page } = await openCalls();
    await page.getByRole('group', { name: 'Call from +15550000001 — Completed' }).waitFor();
    await page.getByRole('button', { name: 'Export' }).click();
    await expect.poll(() => toastTitles(page)).toContain("Couldn't export");
    expect(await page.getByText('export broke').count()).toBe(1);
    const request = harness.api.requests.find((entry) => entry.path === '/v1/dashboard/export/calls.csv')!;
    expect(request.query.toString()).toBe('');
  });
});
