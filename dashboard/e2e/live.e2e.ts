import type { Page, WebSocketRoute } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const START = new Date('2026-03-10T15:00:00Z');
const SOCKET = /\/v1\/ace\/ws\/owner\//;

/** The service's side of the owner sockets the page opens: each connection, and the frames it received. */
function fakeService() {
  const connections: { route: WebSocketRoute; url: string; received: unknown[] }[] = [];
  return {
    connections,
    latest: () => connections.at(-1)!,
    accept(route: WebSocketRoute) {
      const connection = { route, url: route.url(), received: [] as unknown[] };
      connections.push(connection);
      route.onMessage((message) => connection.received.push(JSON.parse(String(message))));
    },
    send: (value: unknown) => connections.at(-1)!.route.send(JSON.stringify(value)),
    frames: (type: string) =>
      connections.flatMap((c) => c.received).filter((f) => (f as { type: string }).type === type),
  };
}

async function openConsole(address: string, options: { clock?: Date; storage?: Record<string, string> } = {}) {
  serveSettings(harness);
  const service = fakeService();
  const opened = await openDashboard(harness, address, {
    shell: true,
    ...options,
    prepare: (context) => context.routeWebSocket(SOCKET, (route) => service.accept(route)),
  });
  await opened.page.locator('[data-screen="live"]').waitFor();
  return { ...opened, service };
}

const status = (page: Page) => page.locator('[data-live-status]').innerText();
const modeText = (page: Page) => page.locator('[data-live-mode]').innerText();
const box = (page: Page) => page.getByRole('textbox', { name: 'Reply to the visitor' });
const toastTitles = (page: Page) => page.locator('[data-toast-region] [role="status"] p:first-child').allTextContents();

const hello = (fields: Record<string, unknown> = {}) => ({
  type: 'hello',
  mode: 'human',
  channel: 'web_chat',
  visitor_id: 'visitor-abcdefghij-123',
  client_id: 'c1',
  transcript: [],
  ...fields,
});

describe('the live console', () => {
  it('connects with the token, and a hello in human mode lets the owner reply', async () => {
    const { page, service } = await openConsole('/dashboard/live/_/?sessionId=web%2F1');
    await expect.poll(() => service.connections.length).toBe(1);
    expect(service.latest().url).toMatch(/^ws:\/\/127\.0\.0\.1:\d+\/v1\/ace\/ws\/owner\/web%2F1\?token=tok-\d$/);
    await expect.poll(() => status(page)).toBe('Live');
    expect(await modeText(page)).toBe('Ruvo handling');
    expect(await box(page).isDisabled()).toBe(true);
    expect(await box(page).getAttribute('placeholder')).toBe('Take over first to reply on your own behalf.');
    expect(await page.getByText("Waiting for the visitor's first message…").count()).toBe(1);

    service.send(hello());
    await expect.poll(() => modeText(page)).toBe("You're responding");
    expect(await box(page).isEnabled()).toBe(true);
    expect(await box(page).getAttribute('placeholder')).toBe('Type a reply… (Enter to send, Shift+Enter for newline)');
    const card = await page.locator('[data-screen="live"]').innerText();
    expect(card).toContain('visitor · visitor-ab');
    expect(card).toContain('Session web/1 · workspace c1');
    expect(await page.getByRole('button', { name: 'Hand back to Ruvo' }).count()).toBe(1);
    // Everything went over the socket.
    expect(harness.api.requests.filter((request) => request.path.includes('/ace/'))).toEqual([]);
  });

  it('puts each entry on its side with its label, and shows the latest estimate and mood', async () => {
    const { page, service } = await openConsole('/dashboard/live/_/?sessionId=s1');
    await expect.poll(() => status(page)).toBe('Live');
    service.send(
      hello({
        transcript: [
          { role: 'visitor', text: 'My sink\nis leaking', ts: new Date().toISOString(), emotional_state: 'urgent' },
          { role: 'ai', text: 'I can help', ts: new Date().toISOString(), action: 'quoted', estimated_value: 45000 },
        ],
      }),
    );
    service.send({ type: 'message', role: 'human', text: 'On my way', ts: new Date().toISOString() });
    service.send({ type: 'message', text: 'Visitor left the page' });
    const entries = page.locator('[data-live-transcript] li');
    await expect.poll(() => entries.count()).toBe(4);
    expect(await entries.evaluateAll((items) => items.map((item) => (item as HTMLElement).dataset.side))).toEqual([
      'visitor',
      'agent',
      'owner',
      'agent',
    ]);
    const lines = await entries.evaluateAll((items) =>
      items.map((item) => [...item.querySelectorAll('p')].map((line) => line.textContent)),
    );
    expect(lines).toEqual([
      ['My sink\nis leaking', 'Visitor · just now'],
      ['I can help', 'Ruvo · just now · quoted'],
      ['On my way', 'You · just now'],
      ['Visitor left the page', 'System · just now'],
    ]);
    await page.getByRole('heading', { name: 'Live web chat · est. $450' }).waitFor();
    expect(await page.getByTitle('Emotional state: Urgent').count()).toBe(1);
  });

  it('sends the trimmed reply on Enter and clears the box; Shift+Enter breaks the line', async () => {
    const { page, service } = await openConsole('/dashboard/live/_/?sessionId=s1');
    await expect.poll(() => status(page)).toBe('Live');
    service.send(hello());
    await expect.poll(() => box(page).isEnabled()).toBe(true);
    await box(page).fill('  On my way');
    await box(page).press('Shift+Enter');
    await box(page).pressSequentially('soon  ');
    expect(await box(page).inputValue()).toBe('  On my way\nsoon  ');
    await box(page).press('Enter');
    await expect.poll(() => service.frames('message')).toEqual([{ type: 'message', text: 'On my way\nsoon' }]);
    expect(await box(page).inputValue()).toBe('');
    // The transcript changes only through the service.
    expect(await page.locator('[data-live-transcript] li').count()).toBe(0);
  });

  it('asks to take over and changes the label only when the service confirms', async () => {
    const { page, service } = await openConsole('/dashboard/live/_/?sessionId=s1');
    await expect.poll(() => status(page)).toBe('Live');
    service.send(hello({ mode: 'ai' }));
    await page.getByRole('button', { name: 'Take over' }).click();
    await expect.poll(() => service.frames('set_mode')).toEqual([{ type: 'set_mode', mode: 'human' }]);
    await expect.poll(() => toastTitles(page)).toContain("You're handling this now");
    expect(await modeText(page)).toBe('Ruvo handling');
    service.send({ type: 'mode_change', mode: 'paused' });
    service.send({ type: 'mode_change', mode: 'human' });
    await expect.poll(() => modeText(page)).toBe("You're responding");
    await page.getByRole('button', { name: 'Hand back to Ruvo' }).click();
    await expect.poll(() => toastTitles(page)).toContain('Ruvo is handling this again');
    expect(service.frames('set_mode').at(-1)).toEqual({ type: 'set_mode', mode: 'ai' });
  });

  it('sends nothing while reconnecting: "Take over" says it could not', async () => {
    const { page, service } = await openConsole('/dashboard/live/_/?sessionId=s1', { clock: START });
    await expect.poll(() => status(page)).toBe('Live');
    await service.latest().route.close({ code: 4000, reason: 'restart' });
    await expect.poll(() => status(page)).toBe('Reconnecting…');
    await page.getByRole('button', { name: 'Take over' }).click();
    await expect.poll(() => toastTitles(page)).toContain("Couldn't take over");
    expect(service.frames('set_mode')).toEqual([]);
    // The next attempt follows the back-off and opens again.
    await page.clock.runFor(1_000);
    await expect.poll(() => service.connections.length).toBe(2);
    await expect.poll(() => status(page)).toBe('Live');
  });

  it('toasts a server error once per text and stays connected', async () => {
    const { page, service } = await openConsole('/dashboard/live/_/?sessionId=s1');
    await expect.poll(() => status(page)).toBe('Live');
    service.send({ type: 'error', message: 'visitor went away' });
    await expect.poll(() => page.getByText('visitor went away').count()).toBe(1);
    service.send({ type: 'error', message: 'visitor went away' });
    service.latest().route.send('{not json');
    await expect.poll(() => page.getByText('malformed frame from server').count()).toBe(1);
    expect(await page.getByText('visitor went away').count()).toBe(1);
    expect(await status(page)).toBe('Live');
  });

  it('ends in "Closed" when the service closes normally', async () => {
    const { page, service } = await openConsole('/dashboard/live/_/?sessionId=s1', { clock: START });
    await expect.poll(() => status(page)).toBe('Live');
    await service.latest().route.close({ code: 1000, reason: 'done' });
    await expect.poll(() => status(page)).toBe('Closed');
    await page.clock.runFor(60_000);
    expect(service.connections.length).toBe(1);
    expect(await page.getByText('No transcript yet.').count()).toBe(1);
  });

  it('shows the "No session selected" card and opens no socket without a session id', async () => {
    const { page, service } = await openConsole('/dashboard/live/_/');
    await page.getByText('No session selected').waitFor();
    expect(await page.getByText('Open this page from a live website chat in your inbox.').count()).toBe(1);
    const back = page.getByRole('link', { name: '← Back to conversations' });
    expect(await back.getAttribute('href')).toMatch(/^\/dashboard\/conversations\/?$/);
    expect(service.connections).toEqual([]);
  });

  it('keeps the transcript scrolled to the newest entry', async () => {
    const { page, service } = await openConsole('/dashboard/live/_/?sessionId=s1');
    await expect.poll(() => status(page)).toBe('Live');
    const transcript = Array.from({ length: 30 }, (_, i) => ({ role: i % 2 ? 'ai' : 'visitor', text: `Line ${i}` }));
    service.send(hello({ transcript }));
    service.send({ type: 'message', role: 'visitor', text: 'The newest line' });
    const scroller = page.locator('[data-live-transcript]');
    await page.getByText('The newest line').waitFor();
    await expect
      .poll(() => scroller.evaluate((box) => box.scrollHeight - box.clientHeight - box.scrollTop))
      .toBeLessThanOrEqual(1);
    expect(await scroller.evaluate((box) => box.scrollHeight > box.clientHeight)).toBe(true);
  });

  it('opens no socket without a Ruvo service, and says why', async () => {
    const { page, service } = await openConsole('/dashboard/live/_/?sessionId=s1', {
      storage: { 'ruvo-force-offline': '1' },
    });
    await page.getByText('The live console needs a connection to Ruvo.', { exact: false }).waitFor();
    expect(await status(page)).toBe('Closed');
    expect(await box(page).isDisabled()).toBe(true);
    expect(service.connections).toEqual([]);
  });
});
