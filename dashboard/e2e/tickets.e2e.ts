import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { bodiesOf, countOf, toastTitled } from './settings-screens';
import { openDashboard, owner, serveSettings, type TestUser } from './signed-in';

const harness = useHarness();
const LIST = '/v1/dashboard/tickets';

function ticket(id: string, fields: Record<string, unknown> = {}) {
  return {
    id,
    display_number: `T-${id}`,
    summary: `Problem ${id}`,
    description: '',
    status: 'open',
    priority: 'normal',
    channel: 'voice',
    contact_name: null,
    assigned_to_user_id: null,
    caller_notify_status: 'none',
    shadowed: false,
    sync_status: 'none',
    notes: [],
    ...fields,
  };
}

function serveQueue(staffCount: number, tickets: unknown[] = [], enabled = true) {
  serveSettings(harness, { client: { id: 'c1', name: 'Acme' }, settings: {}, staff_count: staffCount });
  harness.api.on('GET', LIST, { json: { tickets, total: tickets.length, enabled } });
}

const listReads = () => harness.api.requests.filter((request) => request.method === 'GET' && request.path === LIST);
const chips = (page: Page) => page.getByRole('group', { name: 'Ticket views' }).getByRole('button').allTextContents();
const rows = (page: Page) => page.locator('[data-ticket]');

async function openQueue() {
  const opened = await openDashboard(harness, '/dashboard/tickets/', { shell: true });
  await opened.page.locator('[data-screen="tickets"]').waitFor();
  return opened;
}

describe('the ticket queue', () => {
  it('offers Mine only with more than one staff member, and reads the open queue first', async () => {
    serveQueue(1, [ticket('1')]);
    const { page } = await openQueue();
    await rows(page).first().waitFor();
    expect(await chips(page)).toEqual(['Open', 'Unassigned', 'All']);
    expect(listReads()[0].query.toString()).toBe('status=open_queue');
    expect(await page.title()).toBe('Tickets · Ruvo');

    serveQueue(2, [ticket('1')]);
    const second = await openQueue();
    await rows(second.page).first().waitFor();
    await expect.poll(() => chips(second.page)).toEqual(['Open', 'Mine', 'Unassigned', 'All']);
    await second.page.getByRole('button', { name: 'Mine' }).click();
    await expect.poll(() => listReads().at(-1)!.query.toString()).toBe(`assigned_to=${owner.id}`);
  });

  it('keeps only unassigned tickets in Unassigned, from the whole list, and writes each row', async () => {
    serveQueue(1, [
      ticket('1', { assigned_to_user_id: 'u9' }),
      ticket('2', {
        status: 'in_progress',
        contact_name: 'Ann Lee',
        caller_notify_status: 'pending',
        shadowed: true,
        priority: 'high',
        channel: 'sms',
      }),
    ]);
    const { page } = await openQueue();
    await page.getByRole('button', { name: 'Unassigned' }).click();
    await expect.poll(() => listReads().at(-1)!.query.toString()).toBe('');
    await expect.poll(() => rows(page).count()).toBe(1);
    const row = rows(page).first();
    expect(await row.innerText()).toContain('T-2 · Problem 2');
    expect(await row.innerText()).toContain(
      'in progress · high · sms · Ann Lee · waiting for your OK to text the caller · watch-first (not sent)',
    );
    expect(await row.locator('a').getAttribute('href')).toMatch(/^\/dashboard\/tickets\/_\/?\?id=2$/);
  });

  it('shows the empty view, and opens a ticket from the trimmed summary', async () => {
    serveQueue(1, []);
    harness.api.on('POST', LIST, { json: ticket('3') });
    const { page } = await openQueue();
    await page.getByText('No tickets in this view').waitFor();
    const add = page.getByRole('button', { name: 'New ticket' });
    expect(await add.isDisabled()).toBe(true);
    const box = page.getByPlaceholder('Short summary of the problem');
    await box.fill('   ');
    expect(await add.isDisabled()).toBe(true);
    await box.fill('  No hot water ');
    const reads = listReads().length;
    harness.api.on('GET', LIST, { json: { tickets: [ticket('3')], enabled: true } });
    await add.click();
    await toastTitled(page, 'Ticket opened');
    expect(bodiesOf(harness, 'POST', LIST)).toEqual([{ summary: 'No hot water' }]);
    expect(await box.inputValue()).toBe('');
    expect(listReads().length).toBeGreaterThan(reads);
    await rows(page).first().waitFor();
  });

  it('says why a ticket was not opened', async () => {
    serveQueue(1, []);
    harness.api.on('POST', LIST, { status: 400, json: { detail: 'Summary too long' } });
    const { page } = await openQueue();
    await page.getByPlaceholder('Short summary of the problem').fill('Leak');
    await page.getByRole('button', { name: 'New ticket' }).click();
    expect((await toastTitled(page, 'Ticket not created')).description).toBe('Summary too long');
    expect(await page.getByPlaceholder('Short summary of the problem').inputValue()).toBe('Leak');
  });

  it('turns tickets on from the off state and reads both again', async () => {
    serveQueue(1, [], false);
    harness.api.on('PATCH', '/v1/dashboard/settings', { json: {} });
    const { page } = await openQueue();
    await page.getByText('Tickets are off').waitFor();
    expect(await page.getByRole('link', { name: 'Open ticket settings' }).getAttribute('href')).toMatch(
      /^\/dashboard\/settings\/ticketing\/?$/,
    );
    const settingsReads = countOf(harness, 'GET', '/v1/dashboard/settings');
    harness.api.on('GET', LIST, { json: { tickets: [], enabled: true } });
    await page.getByRole('button', { name: 'Turn on tickets' }).click();
    await toastTitled(page, 'Tickets are on');
    expect(bodiesOf(harness, 'PATCH', '/v1/dashboard/settings')).toEqual([{ ticketing_enabled: true }]);
    await page.getByText('No tickets in this view').waitFor();
    await expect.poll(() => countOf(harness, 'GET', '/v1/dashboard/settings')).toBeGreaterThan(settingsReads);
  });

  it('shows the error state when the queue cannot be read', async () => {
    serveSettings(harness);
    harness.api.on('GET', LIST, { status: 500, json: { detail: 'boom' } });
    const { page } = await openQueue();
    await page.getByText("Couldn't load tickets").waitFor();
    await page.getByText('Try again in a moment.').waitFor();
  });
});

const PATH = '/v1/dashboard/tickets/t%2F1';

async function openTicket(user: TestUser = owner, address = '/dashboard/tickets/_/?id=t%2F1') {
  serveSettings(harness);
  const opened = await openDashboard(harness, address, { shell: true, user });
  await opened.page.locator('[data-screen="ticket"]').waitFor();
  return opened;
}

const DETAIL = ticket('t/1', {
  display_number: 'T-7',
  summary: 'Boiler leaking',
  description: 'Water under the boiler.\nSecond line.',
  status: 'in_progress',
  channel: 'voice',
  contact_phone: '(555) 010-2000',
  created_at: '2026-03-10T15:00:00Z',
  conversation_id: 'c 1',
  call_sid: 'CA/9',
  caller_notify_status: 'pending',
  caller_notify_body: 'We logged your ticket T-7.',
  sync_status: 'failed',
  sync_provider: 'Zendesk',
  sync_error: 'Bad token.',
  sync_external_url: 'https://acme.zendesk.com/t/7',
  notes: [
    { id: 'n1', kind: 'status', created_at: '2026-03-10T16:00:00Z', body: '', from_value: 'open', to_value: 'waiting' },
    { id: 'n2', kind: 'comment', created_at: '2026-03-10T17:00:00Z', body: 'Called back' },
  ],
});

describe('one ticket', () => {
  it('shows "Ticket not found" without an id and reads nothing', async () => {
    const { page } = await openTicket(owner, '/dashboard/tickets/_/');
    await page.getByText('Ticket not found').waitFor();
    expect(harness.api.requests.filter((request) => request.path.startsWith(`${LIST}/`))).toEqual([]);
  });

  it('shows "Ticket not found" when the read fails', async () => {
    harness.api.on('GET', PATH, { status: 404, json: { detail: 'ticket not found' } });
    const { page } = await openTicket();
    await page.getByText('It may have been removed, or you may not be assigned to it.').waitFor();
  });

  it('shows the header, copy-out line, facts, links and history of the ticket', async () => {
    harness.api.on('GET', PATH, { json: DETAIL });
    const { page } = await openTicket();
    await page.getByRole('heading', { name: 'Boiler leaking' }).waitFor();
    expect(await page.title()).toBe('Ticket · Ruvo');
    expect(await page.getByText('in progress · normal · voice').count()).toBe(1);
    expect(await page.locator('[data-copy-out]').innerText()).toBe(
      "Couldn't copy this ticket to Zendesk. It's still in Ruvo. Bad token. Open the copy",
    );
    const copy = page.getByRole('link', { name: 'Open the copy' });
    expect(await copy.getAttribute('rel')).toBe('noopener noreferrer');
    expect(await page.locator('[data-fact="Caller"] dd').textContent()).toBe('(555) 010-2000');
    expect(await page.locator('[data-fact="First response"] dd').textContent()).toBe('Not yet');
    expect(await page.locator('[data-fact="Resolved"] dd').textContent()).toBe('Still open');
    expect(await page.getByRole('link', { name: 'Conversation', exact: true }).getAttribute('href')).toMatch(
      /^\/dashboard\/conversations\/_\/?\?id=c%201$/,
    );
    expect(await page.getByRole('link', { name: 'Call', exact: true }).getAttribute('href')).toMatch(
      /^\/dashboard\/calls\/?\?sid=CA%2F9$/,
    );
    expect(await page.locator('[data-note="n1"]').innerText()).toContain('open → waiting');
    expect(await page.locator('[data-note="n2"]').innerText()).toContain('Called back');
    expect(await page.locator('[data-status="in_progress"]').isDisabled()).toBe(true);
    expect(await page.locator('[data-status="waiting"]').isDisabled()).toBe(false);
  });

  it.each([
    ['manager', 1],
    ['agent', 0],
  ])('offers the caller message approval to a %s: %i', async (role, shown) => {
    harness.api.on('GET', PATH, { json: DETAIL });
    const { page } = await openTicket({ ...owner, role });
    await page.getByRole('heading', { name: 'Boiler leaking' }).waitFor();
    expect(await page.getByText('Approve this message before Ruvo texts the caller').count()).toBe(shown);
    expect(await page.getByRole('button', { name: 'Approve & send' }).count()).toBe(shown);
  });

  it('changes the status, reads the ticket again, then toasts', async () => {
    let status = 'in_progress';
    harness.api.on('GET', PATH, () => ({ json: { ...DETAIL, status } }));
    harness.api.on('PATCH', PATH, (request) => {
      status = request.json<{ status: string }>().status;
      return { json: {} };
    });
    const { page } = await openTicket();
    await page.locator('[data-status="waiting"]').click();
    await toastTitled(page, 'Marked waiting');
    expect(bodiesOf(harness, 'PATCH', PATH)).toEqual([{ status: 'waiting' }]);
    expect(await page.locator('[data-status="waiting"]').isDisabled()).toBe(true);
    expect(await page.getByText('waiting · normal · voice').count()).toBe(1);
  });

  it('approves, withholds, claims and notes through their own calls', async () => {
    harness.api.on('GET', PATH, { json: DETAIL });
    for (const suffix of ['/approve', '/skip-notify', '/assign', '/comment']) {
      harness.api.on('POST', `${PATH}${suffix}`, { json: {} });
    }
    const { page } = await openTicket();
    await page.getByRole('button', { name: 'Approve & send' }).click();
    await toastTitled(page, 'Caller message approved');
    await page.getByRole('button', { name: "Don't text them" }).click();
    await toastTitled(page, 'Caller message skipped');
    await page.getByRole('button', { name: "I'm on it" }).click();
    await toastTitled(page, 'You claimed this ticket');
    const box = page.getByLabel('Internal note');
    await box.fill('  Part ordered \n');
    await page.getByRole('button', { name: 'Add note' }).click();
    await toastTitled(page, 'Note saved');
    expect(await box.inputValue()).toBe('');
    expect(bodiesOf(harness, 'POST', `${PATH}/approve`)).toEqual([{}]);
    expect(bodiesOf(harness, 'POST', `${PATH}/skip-notify`)).toEqual([undefined]);
    expect(bodiesOf(harness, 'POST', `${PATH}/assign`)).toEqual([{ claim: true }]);
    expect(bodiesOf(harness, 'POST', `${PATH}/comment`)).toEqual([{ body: 'Part ordered' }]);
  });

  it('says "Not saved" with the server\'s message when a change fails, and keeps the screen', async () => {
    harness.api.on('GET', PATH, { json: DETAIL });
    harness.api.on('POST', `${PATH}/approve`, { status: 404, json: { detail: 'Needs the live service' } });
    const { page } = await openTicket();
    await page.getByRole('button', { name: 'Approve & send' }).click();
    expect((await toastTitled(page, 'Not saved')).description).toBe('Needs the live service');
    expect(await page.getByRole('button', { name: 'Approve & send' }).isDisabled()).toBe(false);
  });
});
