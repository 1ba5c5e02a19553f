import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { ApiRequest } from './harness/fake-api';
import { KIT_PREFIX, useHarness } from './harness/harness';
import { openDashboard, owner, serveSettings } from './signed-in';

const harness = useHarness();
const LIST = '/v1/dashboard/conversations';
const START = new Date('2026-03-10T15:00:00Z');

const minutesAgo = (minutes: number, now = Date.now()) => new Date(now - minutes * 60_000).toISOString();

function row(id: string, fields: Record<string, unknown> = {}) {
  return {
    id,
    customer_name: `Customer ${id}`,
    channel: 'sms',
    last_message_at: minutesAgo(5),
    estimated_value_cents: null,
    summary: null,
    preview: 'Hello',
    emotional_state: 'calm',
    assigned_to_name: null,
    emergency: false,
    needs_attention: false,
    status: 'completed',
    mode: 'auto',
    ...fields,
  };
}

type ListReply = (request: ApiRequest) => ApiReplyLike | Promise<ApiReplyLike>;
interface ApiReplyLike {
  status?: number;
  json: unknown;
}

interface Inbox {
  staffCount?: number;
  list?: ListReply;
  sessions?: unknown;
}

/** Declares what the inbox reads: the settings record, the staff directory, the live sessions and the list. */
function serveInbox({ staffCount = 1, list, sessions = { sessions: [] } }: Inbox = {}) {
  serveSettings(harness, { client: { id: 'c1', name: 'Acme' }, settings: {}, staff_count: staffCount });
  harness.api.on('GET', '/v1/dashboard/staff/directory', {
    json: { members: [{ id: 'u2', display_name: 'Bea', email: 'bea@acme.test', on_call: true }] },
  });
  harness.api.on('GET', '/v1/dashboard/ace/sessions', { json: sessions });
  harness.api.on(
    'GET',
    LIST,
    list ?? (() => ({ json: { conversations: [row('c1')], total: 1, limit: 50, offset: 0 } })),
  );
}

const listRequests = () => harness.api.requests.filter((request) => request.method === 'GET' && request.path === LIST);
const lastList = () => listRequests().at(-1)!;

async function openInbox(route = '/dashboard/conversations/', options: { clock?: Date } = {}) {
  const opened = await openDashboard(harness, route, { shell: true, ...options });
  await opened.page.locator('[data-screen="conversations"]').waitFor();
  return opened;
}

const searchBox = (page: Page) => page.getByRole('searchbox', { name: 'Search conversations' });
const toastTitles = (page: Page) => page.locator('[data-toast-region] [role="status"] p:first-child').allTextContents();

describe('the conversations list', () => {
  it('sends one request with the search about 300 ms after the last of three quick keys, and keeps it in the address', async () => {
    serveInbox();
    const { page } = await openInbox('/dashboard/conversations/', { clock: START });
    const before = listRequests().length;
    await searchBox(page).pressSequentially('lea');
    expect(await searchBox(page).inputValue()).toBe('lea');
    await page.clock.runFor(299);
    expect(listRequests().filter((request) => request.query.has('q'))).toEqual([]);
    await page.clock.runFor(2);
    await expect.poll(() => listRequests().length).toBe(before + 1);
    expect(lastList().query.get('q')).toBe('lea');
    expect([...lastList().query.keys()]).toEqual(['q', 'bucket', 'limit', 'offset']);
    await expect.poll(() => new URL(page.url()).searchParams.get('q')).toBe('lea');
    await page.clock.runFor(1_000);
    expect(listRequests().filter((request) => request.query.has('q')).length).toBe(1);
  });

  it('takes the search back from the address on navigation, querying with it at once', async () => {
    serveInbox({
      list: (request) => ({
        json: { conversations: [row('c1', { customer_name: `Match ${request.query.get('q') ?? 'none'}` })], total: 1 },
      }),
    });
    const { page } = await openInbox('/dashboard/conversations/?q=plumb', { clock: START });
    expect(await searchBox(page).inputValue()).toBe('plumb');
    await page.getByRole('link', { name: 'Conversation with Match plumb' }).waitFor();
    await page.locator('nav a[href^="/dashboard/conversations"]').first().click();
    await expect.poll(() => searchBox(page).inputValue()).toBe('');
    await page.getByRole('link', { name: 'Conversation with Match none' }).waitFor();
    await page.goBack();
    await expect.poll(() => searchBox(page).inputValue()).toBe('plumb');
    // The virtual clock stands still: the list follows without waiting for the search's pause.
    await page.getByRole('link', { name: 'Conversation with Match plumb' }).waitFor();
  });

  it('returns to the first page and empties the selection when the bucket changes', async () => {
    serveInbox({
      list: (request) => {
        const offset = Number(request.query.get('offset'));
        const rows = Array.from({ length: 50 }, (_, index) => row(`c${offset + index}`));
        return { json: { conversations: rows, total: 160, limit: 50, offset } };
      },
    });
    const { page } = await openInbox();
    await page.getByText('Showing 1–50 of 160').waitFor();
    await page.getByRole('button', { name: 'Next' }).click();
    await page.getByText('Showing 51–100 of 160').waitFor();
    await page.getByRole('button', { name: 'Next' }).click();
    await page.getByText('Showing 101–150 of 160').waitFor();
    expect(lastList().query.get('offset')).toBe('100');
    await page.getByRole('checkbox', { name: 'Select conversation with Customer c101' }).check();
    await page.getByText('1 selected').waitFor();
    await page.getByRole('button', { name: 'SMS', exact: true }).click();
    await page.getByText('Showing 1–50 of 160').waitFor();
    expect(lastList().query.get('bucket')).toBe('sms');
    expect(lastList().query.get('offset')).toBe('0');
    expect(await page.getByText('1 selected').count()).toBe(0);
    expect(await page.getByRole('heading', { name: 'SMS · 160' }).count()).toBe(1);
  });

  it.each([
    [1, false],
    [2, true],
  ])('with %i staff offers Mine: %s', async (staffCount, offered) => {
    serveInbox({ staffCount });
    const { page } = await openInbox();
    await page.getByRole('heading', { name: 'All conversations · 1' }).waitFor();
    const mine = page.getByRole('button', { name: 'Mine' });
    if (!offered) {
      // The settings record has come once the heading is there; give its read a moment to settle.
      await page.waitForLoadState('networkidle');
      expect(await mine.count()).toBe(0);
      expect(listRequests().every((request) => !request.query.has('scope'))).toBe(true);
      return;
    }
    await mine.waitFor();
    expect(await mine.getAttribute('aria-pressed')).toBe('false');
    await mine.click();
    await page.getByRole('heading', { name: 'Your jobs · 1' }).waitFor();
    expect(lastList().query.get('scope')).toBe('mine');
  });

  it('claims a conversation: a toast, then the list again; a failure says so', async () => {
    serveInbox({
      list: () => ({ json: { conversations: [row('c1', { customer_name: 'Ada', needs_attention: true })], total: 1 } }),
    });
    harness.api.on('POST', '/v1/dashboard/conversations/c1/claim', { json: { ok: true } });
    const { page } = await openInbox();
    const before = listRequests().length;
    await page.getByRole('button', { name: 'Take over conversation with Ada' }).click();
    await expect.poll(() => toastTitles(page)).toContain("You're handling this now");
    await expect.poll(() => listRequests().length).toBeGreaterThan(before);
    expect(page.url()).toMatch(/\/dashboard\/conversations\/(\?.*)?$/);

    harness.api.on('POST', '/v1/dashboard/conversations/c1/claim', { status: 500, json: { detail: 'down' } });
    await page.getByRole('button', { name: 'Take over conversation with Ada' }).click();
    await expect.poll(() => toastTitles(page)).toContain("Couldn't claim");
  });

  it('marks the selection done and reports how many were updated', async () => {
    serveInbox({
      list: () => ({ json: { conversations: [row('c1', { customer_name: 'Ada' }), row('c2')], total: 2 } }),
    });
    harness.api.on('POST', '/v1/dashboard/conversations/bulk', { json: { updated: 1 } });
    const { page } = await openInbox();
    await page.getByRole('checkbox', { name: 'Select conversation with Ada' }).check();
    await page.getByRole('button', { name: 'Mark done' }).click();
    await expect.poll(() => toastTitles(page)).toContain('1 conversation updated');
    const bulk = harness.api.requests.find((request) => request.path === '/v1/dashboard/conversations/bulk')!;
    expect(bulk.json()).toEqual({ action: 'mark_done', ids: ['c1'] });
    await expect.poll(() => page.getByText('1 selected').count()).toBe(0);
  });

  it('shows the error panel when a refresh fails, and the list again after the next good one', async () => {
    let failing = false;
    serveInbox({
      list: () =>
        failing
          ? { status: 503, json: { detail: 'down' } }
          : { json: { conversations: [row('c1', { customer_name: 'Ada' })], total: 1 } },
    });
    const { page } = await openInbox('/dashboard/conversations/', { clock: START });
    await page.getByRole('link', { name: 'Conversation with Ada' }).waitFor();
    failing = true;
    // The next poll fails; move the clock on poll by poll until a failed one has come back, however long the
    // browser takes to send it.
    const panel = page.getByText("Couldn't load your conversations");
    await expect
      .poll(
        async () => {
          if (!(await panel.isVisible())) await page.clock.runFor(5_100);
          return panel.isVisible();
        },
        { timeout: 20_000 },
      )
      .toBe(true);
    expect(await page.getByRole('link', { name: 'Conversation with Ada' }).count()).toBe(0);
    failing = false;
    await page.getByRole('button', { name: 'Try again' }).click();
    await page.getByRole('link', { name: 'Conversation with Ada' }).waitFor();
  });

  it('lists the web chats active in the last 30 minutes, each opening the live console', async () => {
    serveInbox({
      sessions: {
        sessions: [
          {
            session_id: 's/1',
            visitor_id: 'abcdefgh',
            identity: { name: ' ' },
            mode: 'auto',
            page_context: 'https://acme.test/pricing',
            last_active_at: minutesAgo(29),
          },
          {
            session_id: 's2',
            visitor_id: 'zzz',
            identity: { name: 'Old' },
            mode: 'human',
            last_active_at: minutesAgo(31),
          },
          { session_id: 's3', visitor_id: 'yyy', identity: { name: 'Never' }, mode: 'human', last_active_at: null },
        ],
      },
    });
    const { page } = await openInbox();
    await page.getByRole('heading', { name: 'Live web chat · 1' }).waitFor();
    const link = page.getByRole('link', { name: 'Open live console for Visitor abcdef' });
    expect(await link.getAttribute('href')).toMatch(/^\/dashboard\/live\/_\/?\?sessionId=s%2F1$/);
    expect(await link.innerText()).toContain('on /pricing');
    expect(await link.innerText()).toContain('Ruvo handling');
  });

  it('exports the list under the name the service offers', async () => {
    serveInbox();
    harness.api.on('GET', '/v1/dashboard/export/conversations.csv', {
      body: 'id,name\nc1,Ada\n',
      headers: { 'Content-Type': 'text/csv', 'Content-Disposition': 'attachment; filename="../inbox-2026.csv"' },
    });
    const { page } = await openInbox('/dashboard/conversations/?q=lea');
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Export' }).click();
    expect((await download).suggestedFilename()).toBe('inbox-2026.csv');
    const request = harness.api.requests.find((r) => r.path === '/v1/dashboard/export/conversations.csv')!;
    expect(request.query.toString()).toBe('q=lea');
    expect(request.headers.authorization).toMatch(/^Bearer tok-\d$/);
  });
});

describe('exporting without a session', () => {
  it('fails before any request with a plain message', async () => {
    const { page } = await harness.open(KIT_PREFIX);
    await page.getByRole('button', { name: 'Export customers' }).click();
    await page.getByText('Sign in to export this list.').waitFor();
    expect(harness.api.requests).toEqual([]);
  });
});

const DETAIL = /^\/v1\/dashboard\/conversations\/[^/]+$/;

function detail(id: string, fields: Record<string, unknown> = {}) {
  return {
    id,
    customer_name: 'Ada',
    customer_phone: '+1 (555) 010-0199',
    channel: 'sms',
    emotional_state: null,
    started_at: minutesAgo(30),
    estimated_value_cents: 25_000,
    summary: 'Leaking water heater',
    assigned_to_user_id: null,
    emergency: false,
    mode: 'auto',
    messages: [
      { id: 'm1', author: 'customer', text: 'My heater leaks', at: minutesAgo(30) },
      { id: 'm2', author: 'ruvo', text: 'We can come at 3', at: minutesAgo(29) },
    ],
    messaging_window: null,
    trace: null,
    ...fields,
  };
}

/** Serves one conversation whose mode follows the mode switches it is sent. */
function serveConversation(record: Record<string, unknown>) {
  serveSettings(harness);
  harness.api.on('GET', '/v1/dashboard/staff/directory', { json: { members: [] } });
  const state = { ...record };
  harness.api.on('GET', DETAIL, { json: state });
  harness.api.on('POST', /\/mode$/, (request) => {
    state.mode = request.json<{ mode: string }>().mode;
    return { json: { ok: true } };
  });
  return state;
}

async function openConversation(href: string) {
  const opened = await openDashboard(harness, href, { shell: true });
  await opened.page.locator('[data-screen="conversation"]').waitFor();
  return opened;
}

describe('one conversation', () => {
  it('requests nothing without an id and keeps its placeholder', async () => {
    serveSettings(harness);
    const { page } = await openConversation('/dashboard/conversations/_/');
    await page.waitForLoadState('networkidle');
    expect(await page.locator('[data-screen="conversation"] [role="status"]').count()).toBe(1);
    expect(harness.api.requests.filter((request) => request.path.startsWith(LIST))).toEqual([]);
  });

  it('says it cannot open a conversation the service does not know', async () => {
    serveSettings(harness);
    harness.api.on('GET', DETAIL, { status: 404, json: { detail: 'Not found' } });
    const { page } = await openConversation('/dashboard/conversations/_/?id=nope');
    await page.getByText("This conversation isn't available.").waitFor();
    expect(await page.getByText("Couldn't open").count()).toBe(1);
    expect(await page.getByRole('link', { name: '← Back to conversations' }).getAttribute('href')).toMatch(
      /^\/dashboard\/conversations\/?$/,
    );
  });

  it('takes the thread over and hands it back, showing the mode the service reports', async () => {
    serveConversation(detail('c1'));
    const { page } = await openConversation('/dashboard/conversations/_/?id=c1');
    await page.getByText('My heater leaks').waitFor();
    expect(await page.getByText('Ruvo handling').count()).toBe(1);
    await page.getByRole('button', { name: 'Take over' }).click();
    await expect.poll(() => toastTitles(page)).toContain("You're handling this now");
    await page.getByRole('button', { name: 'Hand back to Ruvo' }).waitFor();
    await page.getByText("You're responding").waitFor();
    await page.getByRole('button', { name: 'Hand back to Ruvo' }).click();
    await expect.poll(() => toastTitles(page)).toContain('Ruvo is handling this again');
    await page.getByRole('button', { name: 'Take over' }).waitFor();
    const modes = harness.api.requests.filter((request) => request.path.endsWith('/mode')).map((r) => r.json());
    expect(modes).toEqual([{ mode: 'human' }, { mode: 'auto' }]);
  });

  it('reports a reply saved but not delivered', async () => {
    serveConversation(detail('c1', { mode: 'human' }));
    harness.api.on('POST', '/v1/dashboard/conversations/c1/messages', {
      json: { delivery: { delivered: false, error: null } },
    });
    const { page } = await openConversation('/dashboard/conversations/_/?id=c1');
    const box = page.getByRole('textbox', { name: 'Reply as you' });
    await box.fill('   ');
    expect(await page.getByRole('button', { name: 'Send' }).isDisabled()).toBe(true);
    await box.fill('  On my way  ');
    await page.getByRole('button', { name: 'Send' }).click();
    await expect.poll(() => toastTitles(page)).toContain('Saved — not sent');
    await page.getByText('Logged in the thread. Channel unavailable.').waitFor();
    expect(await box.inputValue()).toBe('');
    const sent = harness.api.requests.find((request) => request.path.endsWith('/messages'))!;
    expect(sent.json()).toEqual({ text: 'On my way' });
  });

  it.each([
    ['human', true],
    ['auto', false],
  ])('shows a closed Instagram window in %s mode: %s', async (mode, shown) => {
    serveConversation(detail('c1', { mode, channel: 'instagram', messaging_window: { open: false, message: null } }));
    const { page } = await openConversation('/dashboard/conversations/_/?id=c1');
    await page.getByText('My heater leaks').waitFor();
    const banner = page.getByText(
      "Facebook and Instagram only allow replies within 24 hours of the customer's last message.",
    );
    const box = page.getByRole('textbox', { name: 'Reply as you' });
    expect(await banner.count()).toBe(shown ? 1 : 0);
    expect(await box.count()).toBe(shown ? 1 : 0);
    if (shown) {
      expect(await box.isDisabled()).toBe(true);
      expect(await box.getAttribute('placeholder')).toBe('Messaging window closed');
    }
  });

  it('sends an id with a slash as one encoded segment, in the read and the mode switch', async () => {
    serveConversation(detail('a/b c'));
    const { page } = await openConversation('/dashboard/conversations/_/?id=a%2Fb%20c');
    await page.getByText('My heater leaks').waitFor();
    await page.getByRole('button', { name: 'Take over' }).click();
    await page.getByRole('button', { name: 'Hand back to Ruvo' }).waitFor();
    const paths = new Set(
      harness.api.requests.filter((r) => r.path.startsWith(LIST)).map((r) => `${r.method} ${r.path}`),
    );
    expect([...paths].sort()).toEqual([
      'GET /v1/dashboard/conversations/a%2Fb%20c',
      'POST /v1/dashboard/conversations/a%2Fb%20c/mode',
    ]);
  });
});

describe('the record card and the trace', () => {
  it('opens the phone number through the shell with only its plus and digits', async () => {
    serveConversation(detail('c1'));
    const { page, shell } = await openConversation('/dashboard/conversations/_/?id=c1');
    shell!.handle('plugin:opener|open_url', () => null);
    await page.getByRole('link', { name: '+1 (555) 010-0199' }).click();
    await expect
      .poll(() => shell!.calls.filter((call) => call.cmd === 'plugin:opener|open_url').map((call) => call.args))
      .toEqual([{ url: 'tel:+15550100199' }]);
    expect(new URL(page.url()).searchParams.get('id')).toBe('c1');
  });

  it('assigns the conversation at once from the picker', async () => {
    serveConversation(detail('c1'));
    harness.api.on('GET', '/v1/dashboard/staff/directory', {
      json: { members: [{ id: 'u2', display_name: 'Bea', email: 'bea@acme.test', on_call: true }] },
    });
    harness.api.on('POST', '/v1/dashboard/conversations/c1/assign', { json: { ok: true } });
    const { page } = await openConversation('/dashboard/conversations/_/?id=c1');
    const picker = page.getByRole('combobox', { name: 'Assigned to' });
    await picker.locator('option', { hasText: 'Bea (on call)' }).waitFor({ state: 'attached' });
    expect(await picker.locator('option').allTextContents()).toEqual(['Unassigned', 'Bea (on call)']);
    await picker.selectOption('u2');
    await expect
      .poll(() => harness.api.requests.filter((r) => r.path.endsWith('/assign')).map((r) => r.json()))
      .toEqual([{ assigned_to_user_id: 'u2' }]);
  });

  it('shows the trace collapsed, then the work: confidence, intent, tools and a failed call', async () => {
    serveConversation(
      detail('c1', {
        trace: {
          decision: 'Offered a 3 PM visit',
          confidence: 0.549,
          intent: 'book_appointment',
          intent_evidence: ['Can you come today?'],
          tools: [
            { id: 't1', name: 'calendar_lookup', label: 'Checked the calendar', result: '3 PM free', latency_ms: 40 },
            { id: 't2', name: 'crm_fetch', label: 'Looked up the customer', result: null, ok: false },
          ],
          model: 'ruvo-1',
          latency_ms: 820,
        },
      }),
    );
    const { page } = await openConversation('/dashboard/conversations/_/?id=c1');
    const panel = page.getByRole('region', { name: 'Ruvo response trace' });
    const meter = panel.getByRole('meter', { name: "Ruvo's confidence" });
    expect(await meter.getAttribute('aria-valuenow')).toBe('55');
    expect(await meter.getAttribute('data-band')).toBe('low');
    expect(await panel.getByText('Not recorded').count()).toBe(0);
    expect(await panel.getByText('Checked the calendar').count()).toBe(0);
    await panel.getByRole('button', { name: /Show the work/ }).click();
    const text = (await panel.textContent()) ?? '';
    expect(text).toContain('book appointment');
    expect(text).toContain('“Can you come today?”');
    expect(text).toContain('Tools called · 2');
    expect(text).toContain('ruvo-1 · 820 ms end-to-end');
    expect(await panel.locator('[data-tool-failed]').innerText()).toContain('Looked up the customer');
    await panel.getByRole('button', { name: /Hide trace/ }).waitFor();
  });

  it('explains a reply without a trace', async () => {
    serveConversation(detail('c1'));
    const { page } = await openConversation('/dashboard/conversations/_/?id=c1');
    const panel = page.getByRole('region', { name: 'Ruvo response trace' });
    await panel.getByText('Not recorded').waitFor();
    await panel.getByRole('button', { name: /Show the work/ }).click();
    await panel.getByText(/^Ruvo did not record a decision trace for this reply\./).waitFor();
  });
});

describe('searching while the list loads', () => {
  it('keeps the search box and its focus while a new search is read', async () => {
    let release: () => void = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    serveInbox({
      list: async (request) => {
        if (request.query.get('q') === 'a') await held;
        return {
          json: {
            conversations: [row('c1', { customer_name: `Match ${request.query.get('q') ?? 'none'}` })],
            total: 1,
          },
        };
      },
    });
    const { page } = await openInbox('/dashboard/conversations/', { clock: START });
    await page.getByRole('link', { name: 'Conversation with Match none' }).waitFor();
    await searchBox(page).pressSequentially('a');
    await page.clock.runFor(301);
    await page.locator('[data-screen="conversations"] [role="status"][aria-label="Loading"]').waitFor();
    await page.keyboard.type('b');
    expect(await searchBox(page).inputValue()).toBe('ab');
    release();
    await page.clock.runFor(301);
    await page.getByRole('link', { name: 'Conversation with Match ab' }).waitFor();
  });
});
