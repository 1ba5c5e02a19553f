import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { ApiReply, ApiRequest } from './harness/fake-api';
import { useHarness } from './harness/harness';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const APPOINTMENTS = '/v1/dashboard/appointments';
// Tuesday, March 10, 2026, 9:00 in Chicago (the browser's zone).
const START = new Date('2026-03-10T15:00:00Z');

function booking(id: string, fields: Record<string, unknown> = {}) {
  return {
    id,
    customer_name: `Customer ${id}`,
    customer_phone: '303-555-0100',
    service: 'Drain cleaning',
    address: '418 Alder Street, Lakewood, CO',
    notes: '',
    status: 'confirmed',
    starts_at: '2026-03-10T17:00:00Z',
    ends_at: '2026-03-10T18:00:00Z',
    no_show_risk: 0.1,
    no_show_reasons: [],
    estimated_value_cents: 28_500,
    assigned_to_user_id: null,
    assigned_to_name: null,
    ...fields,
  };
}

const MARIA = booking('a1', {
  customer_name: 'Maria Lopez',
  no_show_risk: 0.45,
  no_show_reasons: ['Missed the last visit'],
});
const BUSY = booking('a2', {
  customer_name: null,
  service: null,
  status: 'busy',
  starts_at: '2026-03-11T20:00:00Z',
  ends_at: '2026-03-11T21:00:00Z',
  estimated_value_cents: null,
});
const PRIYA = booking('a3', {
  customer_name: 'Priya Shah',
  service: 'Heater check',
  address: '2290 Kipling Street',
  status: 'pending',
  starts_at: '2026-03-12T16:30:00Z',
  no_show_risk: 0.72,
  no_show_reasons: ['Booked late at night'],
  no_show_prevention_status: 'flagged',
  no_show_prevention_actions: ['Sent a confirm text'],
  deposit_status: 'pending',
});
const HUDDLE = {
  id: 'g1',
  title: 'Team huddle',
  starts_at: '2026-03-10T21:00:00Z',
  ends_at: '2026-03-10T21:30:00Z',
  source: 'google_calendar',
  location: 'Shop',
};

interface Book {
  staffCount?: number;
  main?: (request: ApiRequest) => ApiReply;
  list?: (request: ApiRequest) => ApiReply;
  events?: unknown[];
  timezone?: string;
}

/** Declares what the screen reads: the record, the staff, the calendar events and both appointment reads. */
function serveBook({ staffCount = 1, main, list, events = [HUDDLE], timezone = 'America/Chicago' }: Book = {}) {
  serveSettings(harness, {
    client: { id: 'c1', name: 'Acme', timezone: 'America/Chicago' },
    settings: {},
    staff_count: staffCount,
  });
  harness.api.on('GET', '/v1/dashboard/staff/directory', {
    json: { members: [{ id: 'u2', display_name: 'Bea', email: 'bea@acme.test', on_call: true }] },
  });
  harness.api.on('GET', '/v1/dashboard/calendar-events', { json: { timezone, events } });
  harness.api.on('GET', APPOINTMENTS, (request) => {
    if (request.query.get('limit') === '200') return main ? main(request) : { json: { appointments: [MARIA, BUSY] } };
    return list ? list(request) : { json: { appointments: [MARIA, PRIYA], total: 2 } };
  });
}

const reads = (limit: '200' | '50') =>
  harness.api.requests.filter(
    (request) => request.method === 'GET' && request.path === APPOINTMENTS && request.query.get('limit') === limit,
  );

async function openBook(route = '/dashboard/appointments/') {
  const opened = await openDashboard(harness, route, { shell: true, clock: START });
  await opened.page.locator('[data-screen="appointments"]').waitFor();
  return opened;
}

const cell = (page: Page, date: string) => page.locator(`[data-date="${date}"]`);
const toastTitles = (page: Page) => page.locator('[data-toast-region] [role="status"] p:first-child').allTextContents();

describe('the appointment calendar', () => {
  it('shows bookings, a connected event and a busy slot on their days, with the day list, card and risk panel', async () => {
    serveBook();
    const { page } = await openBook();
    await page.getByRole('heading', { name: 'March 2026' }).waitFor();
    expect(await page.title()).toBe('Appointments · Ruvo');
    await expect.poll(() => cell(page, '2026-03-10').innerText()).toContain('12:00 PM · Drain cleaning');
    expect(await cell(page, '2026-03-10').innerText()).toContain('4:00 PM · Team huddle');
    expect(await cell(page, '2026-03-11').innerText()).toContain('3:00 PM · Busy');
    expect(await cell(page, '2026-03-10').getAttribute('aria-current')).toBe('date');
    expect(await page.locator('[data-item="ruvo:a1"]').first().getAttribute('data-tone')).toBe('ruvo');
    expect(await page.locator('[data-item="google_calendar:g1"]').first().getAttribute('data-tone')).toBe('google');
    await page.locator('[data-figure="May not show"] [data-count-up="1"]').waitFor();

    await cell(page, '2026-03-10').click();
    const day = page.getByRole('region', { name: 'Selected day' });
    await day.getByText('Tuesday · Mar 10').waitFor();
    expect(await day.getByText('2 items').count()).toBe(1);

    await day.locator('[data-item="ruvo:a1"]').click();
    const card = page.getByRole('dialog', { name: 'Drain cleaning' });
    await card.waitFor();
    expect(await card.innerText()).toContain('12:00 PM – 1:00 PM');
    expect(await card.innerText()).toContain('Maria Lopez');
    await card.getByRole('button', { name: 'May not show — tap to see why' }).click();
    const panel = page.getByRole('region', { name: 'No-show risk explanation' });
    await panel.getByText('Missed the last visit').waitFor();
    await page.keyboard.press('Escape');
    await expect.poll(() => panel.count()).toBe(0);
    await card.getByRole('button', { name: 'Close' }).click();
    await expect.poll(() => card.count()).toBe(0);

    await day.locator('[data-item="google_calendar:g1"]').click();
    await page
      .getByRole('dialog', { name: 'Team huddle' })
      .getByText('From the connected Google calendar.', { exact: false })
      .waitFor();

    await page.getByRole('button', { name: 'week' }).click();
    await page.getByRole('heading', { name: 'Mar 9 – Mar 15, 2026' }).waitFor();
    await page.getByRole('button', { name: 'Next week' }).click();
    await page.getByRole('heading', { name: 'Mar 16 – Mar 22, 2026' }).waitFor();
  });

  it('puts a late evening booking on the workspace’s date when the viewer is east of it', async () => {
    // 23:30 on March 10 in Los Angeles is already March 11 for the viewer in Chicago and in UTC.
    serveBook({
      timezone: 'America/Los_Angeles',
      main: () => ({ json: { appointments: [booking('late', { starts_at: '2026-03-11T06:30:00Z' })] } }),
    });
    const { page } = await openBook();
    await expect.poll(() => cell(page, '2026-03-10').innerText()).toContain('11:30 PM · Drain cleaning');
    expect(await cell(page, '2026-03-11').innerText()).not.toContain('Drain cleaning');
  });

  it('narrows the calendar at once and sends the list request 300 ms after the last key', async () => {
    serveBook();
    const { page } = await openBook();
    await page.getByRole('button', { name: 'List' }).click();
    await page.getByText('Maria Lopez').waitFor();
    const before = reads('50').length;
    await page.getByRole('searchbox', { name: 'Search appointments' }).pressSequentially('pri');
    await page.getByRole('button', { name: 'Calendar' }).click();
    await expect.poll(() => cell(page, '2026-03-10').innerText()).not.toContain('Drain cleaning');
    expect(await cell(page, '2026-03-10').innerText()).toContain('Team huddle');
    await page.getByRole('button', { name: 'List' }).click();
    await page.clock.runFor(200);
    expect(reads('50').filter((request) => request.query.get('q') === 'pri')).toEqual([]);
    await page.clock.runFor(150);
    await expect.poll(() => reads('50').filter((request) => request.query.get('q') === 'pri').length).toBe(1);
    expect(reads('50').length).toBeGreaterThan(before);
    expect([...reads('50').at(-1)!.query.keys()]).toEqual(['days_ahead', 'q', 'limit', 'offset']);
  });

  it.each([
    [1, false],
    [2, true],
  ])('with %i staff offers Mine: %s', async (staffCount, offered) => {
    serveBook({ staffCount });
    const { page } = await openBook();
    await page.getByRole('heading', { name: 'March 2026' }).waitFor();
    const mine = page.getByRole('button', { name: 'Mine' });
    if (!offered) {
      await page.waitForLoadState('networkidle');
      expect(await mine.count()).toBe(0);
      return;
    }
    await mine.click();
    await expect.poll(() => reads('200').at(-1)?.query.get('scope')).toBe('mine');
  });

  it('shows the error state when the main read fails', async () => {
    serveBook({ main: () => ({ status: 500, json: { detail: 'down' } }) });
    const { page } = await openBook();
    await page.getByText("Couldn't load your calendar").waitFor();
    expect(await page.getByText("If you're online, please try again in a moment.").count()).toBe(1);
  });
});

describe('the appointment list', () => {
  it('groups rows by day with their chips, cancels the selection and reads both lists again', async () => {
    serveBook();
    harness.api.on('POST', `${APPOINTMENTS}/bulk`, { json: { updated: 1 } });
    const { page } = await openBook();
    await page.getByRole('button', { name: 'List' }).click();
    const list = page.getByRole('region', { name: 'Appointment list' });
    await list.getByRole('heading', { name: 'Tuesday, March 10' }).waitFor();
    expect(await list.getByRole('heading', { name: 'Thursday, March 12' }).count()).toBe(1);
    const priya = list.locator('[data-appointment="a3"]');
    const text = await priya.innerText();
    for (const part of ['11:30 AM', 'Heater check · 2290 Kipling Street', 'May not show', 'Deposit pending']) {
      expect(text).toContain(part);
    }
    expect(text).toContain('Unconfirmed — call, deposit, or waitlist');
    expect(await priya.getByRole('link', { name: 'Call (303) 555-0100' }).count()).toBe(1);
    await priya.getByRole('button', { name: 'Likely to no-show — tap to see why' }).click();
    await page.getByRole('region', { name: 'No-show risk explanation' }).getByText('Sent a confirm text').waitFor();
    await page.keyboard.press('Escape');

    const mainBefore = reads('200').length;
    const listBefore = reads('50').length;
    await list.getByRole('checkbox', { name: 'Select appointment with Maria Lopez' }).check();
    await page.getByText('1 selected').waitFor();
    await page.getByRole('region', { name: 'Selection' }).getByRole('button', { name: 'Cancel' }).click();
    await expect.poll(() => toastTitles(page)).toContain('1 appointment cancelled');
    const bulk = harness.api.requests.find((request) => request.path === `${APPOINTMENTS}/bulk`)!;
    expect(bulk.json()).toEqual({ action: 'cancel', ids: ['a1'] });
    await expect.poll(() => reads('200').length).toBeGreaterThan(mainBefore);
    await expect.poll(() => reads('50').length).toBeGreaterThan(listBefore);
    expect(await page.getByText('1 selected').count()).toBe(0);
  });

  it('says so when assigning fails', async () => {
    serveBook();
    harness.api.on('POST', `${APPOINTMENTS}/a1/assign`, { status: 409, json: { detail: 'Bea is off today' } });
    const { page } = await openBook();
    await page.getByRole('button', { name: 'List' }).click();
    const row = page.locator('[data-appointment="a1"]');
    await row.getByRole('combobox', { name: 'Assigned to' }).selectOption('u2');
    await expect.poll(() => toastTitles(page)).toContain("Couldn't assign");
    await page.getByText('Bea is off today').waitFor();
    const assign = harness.api.requests.find((request) => request.path === `${APPOINTMENTS}/a1/assign`)!;
    expect(assign.json()).toEqual({ assigned_to_user_id: 'u2' });
  });
});

/**
 * Opens the add dialog. Its form arrives with its own script, and React shows content that has just arrived only
 * after a short pause on the page's clock, which stands still here: move it on until the form is there.
 */
async function openAddDialog(page: Page) {
  await page.getByRole('button', { name: 'Add', exact: true }).click();
  const dialog = page.getByRole('dialog', { name: 'Add an appointment' });
  await expect
    .poll(async () => {
      await page.clock.runFor(100);
      return dialog.getByLabel('Customer').count();
    })
    .toBe(1);
  return dialog;
}

describe('adding an appointment', () => {
  it('refuses a missing name, then books with the picked address and the start in UTC', async () => {
    serveBook();
    harness.api.on('GET', '/v1/dashboard/locations', { json: { locations: [{ id: 'loc-2', name: 'North yard' }] } });
    harness.api.on('GET', '/v1/public/geocode', {
      json: { results: [{ label: '418 Alder Street, Lakewood, CO', lat: 39.71, lng: -105.08, state: 'CO' }] },
    });
    harness.api.on('POST', APPOINTMENTS, { json: { id: 'a9' } });
    const { page } = await openBook();
    const dialog = await openAddDialog(page);
    const customer = dialog.getByLabel('Customer');
    await expect.poll(() => customer.evaluate((input) => input === document.activeElement)).toBe(true);
    // Tomorrow where the owner is.
    expect(await dialog.getByLabel('Date').inputValue()).toBe('2026-03-11');
    await dialog.getByRole('button', { name: 'Add appointment' }).click();
    await dialog.getByText('Customer name and service are required.').waitFor();

    await customer.fill(' Ann Lee ');
    await dialog.getByLabel('Service').fill('Leak fix');
    await dialog.getByLabel('Address (optional)').pressSequentially('418 Alder');
    await page.clock.runFor(400);
    await page.getByRole('option', { name: '418 Alder Street, Lakewood, CO' }).click();
    await dialog.getByRole('combobox', { name: 'Appointment time hour' }).selectOption('2');
    await dialog.getByRole('combobox', { name: 'Appointment time AM or PM' }).selectOption('PM');
    await dialog.getByLabel('Location').selectOption('loc-2');
    await dialog.getByLabel('Estimated value ($, optional)').fill('19.99');
    await dialog.getByRole('button', { name: 'Add appointment' }).click();
    await expect.poll(() => toastTitles(page)).toContain('Appointment booked');
    const created = harness.api.requests.find((request) => request.method === 'POST' && request.path === APPOINTMENTS)!;
    expect(created.json()).toEqual({
      customer_name: 'Ann Lee',
      customer_phone: null,
      customer_email: null,
      service: 'Leak fix',
      address: '418 Alder Street, Lakewood, CO',
      lat: 39.71,
      lng: -105.08,
      // 2:00 PM on March 11 in Chicago (daylight time from March 8).
      starts_at: '2026-03-11T19:00:00.000Z',
      estimated_value_cents: 1999,
      assigned_to_user_id: null,
      location_id: 'loc-2',
    });
    expect(JSON.parse((await page.evaluate(() => localStorage.getItem('ruvo.map_center')))!)).toMatchObject({
      lat: 39.71,
      lng: -105.08,
    });
    await expect.poll(() => dialog.count()).toBe(0);
  });

  it('shows a failure under the fields', async () => {
    serveBook();
    harness.api.on('GET', '/v1/dashboard/locations', { json: { locations: [] } });
    harness.api.on('POST', APPOINTMENTS, { status: 422, json: { detail: 'That slot is taken.' } });
    const { page } = await openBook();
    const dialog = await openAddDialog(page);
    await dialog.getByLabel('Customer').fill('Ann');
    await dialog.getByLabel('Service').fill('Leak fix');
    await dialog.getByRole('button', { name: 'Add appointment' }).click();
    await dialog.getByRole('alert').getByText('That slot is taken.').waitFor();
  });
});

describe('the routes screen', () => {
  it('asks for today in the workspace zone and lists a stop without a pin, without the empty state', async () => {
    serveSettings(harness, { client: { id: 'c1', name: 'Acme', timezone: 'America/Chicago' }, settings: {} });
    harness.api.on('GET', '/v1/dashboard/routes/optimize', {
      json: {
        ordered: [],
        unrouted: [{ id: 'a1', label: 'Maria Lopez · 418 Alder St' }],
        total_drive_minutes: 0,
        total_km: 0,
      },
    });
    // 20:00 in Chicago: already tomorrow in UTC.
    const { page } = await openDashboard(harness, '/dashboard/routes/', {
      shell: true,
      clock: new Date('2026-03-11T01:00:00Z'),
    });
    await page.getByText('Unrouted (no pin)').waitFor();
    expect(await page.getByText('Maria Lopez · 418 Alder St').count()).toBe(1);
    expect(await page.getByText('No jobs on the calendar today').count()).toBe(0);
    const asked = harness.api.requests.filter((request) => request.path === '/v1/dashboard/routes/optimize');
    expect(asked.map((request) => request.query.get('day'))).toEqual(['2026-03-10T00:00:00Z']);
  });
});

describe('calendar rendering', () => {
  /**
   * Records, for each day cell, how often its button was drawn with new props: React hands every commit to the
   * developer-tools hook, and a cell that was not rendered again keeps the very props object it had.
   */
  function watchCells() {
    const target = window as unknown as Record<string, unknown>;
    const drawn: Record<string, number> = {};
    const seen = new Map<string, unknown>();
    target.__cellDraws = drawn;
    const visit = (fiber: any) => {
      for (let node = fiber; node; node = node.sibling) {
        const date = typeof node.type === 'string' ? node.memoizedProps?.['data-date'] : undefined;
        if (date && seen.get(date) !== node.memoizedProps) {
          seen.set(date, node.memoizedProps);
          drawn[date] = (drawn[date] ?? 0) + 1;
        }
        if (node.child) visit(node.child);
      }
    };
    let next = 1;
    target.__REACT_DEVTOOLS_GLOBAL_HOOK__ = {
      supportsFiber: true,
      renderers: new Map(),
      inject() {
        return next++;
      },
      onCommitFiberRoot(_id: number, root: any) {
        visit(root.current);
      },
      onCommitFiberUnmount() {},
      onPostCommitFiberRoot() {},
      checkDCE() {},
    };
  }

  it('draws no cell again when a poll brings the same 200 bookings', async () => {
    const many = Array.from({ length: 200 }, (_, index) =>
      booking(`m${index}`, {
        starts_at: new Date(
          Date.parse('2026-03-02T14:00:00Z') + (index % 28) * 86_400_000 + index * 60_000,
        ).toISOString(),
      }),
    );
    serveBook({ main: () => ({ json: { appointments: many } }) });
    const opened = await openDashboard(harness, '/dashboard/appointments/', {
      shell: true,
      clock: START,
      prepare: async (context) => {
        await context.addInitScript(watchCells);
      },
    });
    const { page } = opened;
    await expect.poll(() => cell(page, '2026-03-10').innerText()).toContain('+');
    await page.waitForLoadState('networkidle');
    const draws = () => page.evaluate(() => ({ ...((window as any).__cellDraws as Record<string, number>) }));
    const before = await draws();
    // March 2026 begins on a Sunday: six weeks from Monday, February 23.
    expect(Object.keys(before)).toHaveLength(42);

    const polls = reads('200').length;
    await page.clock.runFor(30_000);
    await expect.poll(() => reads('200').length).toBeGreaterThan(polls);
    await page.waitForLoadState('networkidle');
    await page.clock.runFor(100);
    expect(await draws()).toEqual(before);

    // Selecting a day draws exactly that cell again: the hook does see renders.
    await cell(page, '2026-03-12').click();
    await expect.poll(async () => (await draws())['2026-03-12']).toBe(before['2026-03-12'] + 1);
    const after = await draws();
    expect(Object.keys(after).filter((date) => after[date] !== before[date])).toEqual(['2026-03-12']);
  });
});
