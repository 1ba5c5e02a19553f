import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { deployment } from '@/lib/deployment';
import { startFakeApi, type FakeApi } from './harness/fake-api';
import { useHarness } from './harness/harness';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();

/** The maker's web site, where the chat endpoint lives: on the port of the test settings' web site address. */
let site: FakeApi;
beforeAll(async () => {
  site = await startFakeApi(Number(new URL(deployment.web_site).port));
});
afterEach(() => {
  const unexpected = site.unexpected.map((request) => `${request.method} ${request.path}`);
  site.reset();
  expect(unexpected.join('\n'), 'web site requests without a test route').toBe('');
});
afterAll(() => site?.close());

const openPanel = async () => {
  serveSettings(harness);
  const { page } = await openDashboard(harness, '/dashboard/', { shell: true });
  await page.getByRole('button', { name: 'Ask Ruvo' }).click();
  const panel = page.getByRole('dialog', { name: 'Ask Ruvo brain chat' });
  await panel.waitFor();
  return { page, panel };
};

describe('the chat panel', () => {
  it('sends a question with the session id, ignores a send while one is pending, and shows the reply', async () => {
    let release!: () => void;
    const held = new Promise<void>((resolve) => (release = resolve));
    site.on('POST', '/api/dashboard/chat', async () => {
      await held;
      return { json: { text: ' A busy week. ', suggestions: ['Show me the calls', 7] } };
    });
    const { page, panel } = await openPanel();
    expect(await panel.getByText('On the Ruvo cloud brain.  No keys needed.').count()).toBe(1);
    const input = panel.getByRole('textbox', { name: 'Message Ruvo' });
    await input.fill('How is the week?');
    await panel.getByRole('button', { name: 'Send' }).click();
    await panel.getByText('Thinking', { exact: false }).waitFor();
    await input.fill('Second question');
    await panel.getByRole('button', { name: 'Send' }).click();
    expect(await input.inputValue()).toBe('Second question');
    release();
    await panel.getByText('A busy week.').waitFor();
    expect(site.requests).toHaveLength(1);
    const request = site.requests[0];
    const token = await page.evaluate(() => JSON.parse(localStorage.getItem('ruvo-auth')!).state.token as string);
    expect(request.headers.authorization).toBe(`Bearer ${token}`);
    const body = request.json<{ session_id: string; message: string }>();
    expect(body.message).toBe('How is the week?');
    expect(body.session_id).toMatch(/^s-[0-9a-f-]{36}$/);
    expect(await page.evaluate(() => localStorage.getItem('ruvo-chat-session'))).toBe(body.session_id);
    expect(await panel.getByRole('button', { name: 'Show me the calls' }).count()).toBe(1);

    await panel.getByRole('button', { name: 'Reset' }).click();
    await panel.getByText('Ask anything about your customers and numbers.').waitFor();
    await panel.getByRole('button', { name: 'Close' }).click();
    await panel.waitFor({ state: 'detached' });
  });

  it.each([
    [
      '503 without a body',
      { status: 503, body: '' },
      "Ask Ruvo isn't connected to the brain yet -- contact support@ruvo.ai to enable it.",
    ],
    ['500 with a message', { status: 500, json: { message: 'The brain is napping.' } }, 'The brain is napping.'],
    ['429', { status: 429, json: {} }, 'The brain is throttling chat right now — wait a moment and try again.'],
  ])('shows %s as a Ruvo message', async (_name, reply, shown) => {
    site.on('POST', '/api/dashboard/chat', reply);
    const { panel } = await openPanel();
    await panel.getByRole('button', { name: 'How is the workspace doing this week?' }).click();
    await panel.locator('[data-chat-message="ruvo"]').getByText(shown, { exact: true }).waitFor();
  });

  it('offers no launcher to a cookie session, which holds no token', async () => {
    serveSettings(harness);
    const { page } = await openDashboard(harness, '/dashboard/');
    await page.locator('[data-header-business-name]').waitFor();
    expect(await page.getByRole('button', { name: 'Ask Ruvo' }).count()).toBe(0);
  });
});
