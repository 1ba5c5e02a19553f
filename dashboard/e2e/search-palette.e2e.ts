import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();

const searches = () =>
  harness.api.requests.filter((request) => request.path === '/v1/dashboard/search').map((r) => r.query.get('q'));

const HITS = {
  conversations: [{ id: 'conv 1', customer_name: 'Abc Plumbing', summary: 'Leaking tap' }],
  customers: [{ id: 'p1', name: 'Abc & Sons', phone: '(555) 010-0101' }],
  appointments: [],
};

describe('the search palette', () => {
  it('sends nothing for one letter, one request for a quick "abc", and toggles with Ctrl+K', async () => {
    serveSettings(harness);
    const { page } = await openDashboard(harness, '/dashboard/', {
      shell: true,
      prepare: async () => {
        harness.api.on('GET', '/v1/dashboard/search', { json: HITS });
        // The customer hit opens the book, which reads its list; what it shows is the book's own test.
        harness.api.otherwise('GET', '/v1/dashboard/customers', { json: { customers: [], total: 0 } });
        harness.api.otherwise('GET', '/v1/dashboard/locations', { json: { locations: [] } });
      },
    });
    await page.getByRole('button', { name: 'Search the workspace' }).waitFor();
    await page.evaluate(() => {
      window.addEventListener('keydown', (event) => {
        if (event.key === 'k') (window as unknown as { prevented: boolean }).prevented = event.defaultPrevented;
      });
    });
    await page.keyboard.press('Control+k');
    const dialog = page.getByRole('dialog', { name: 'Search conversations, customers, and appointments' });
    await dialog.waitFor();
    expect(await page.evaluate(() => (window as unknown as { prevented: boolean }).prevented)).toBe(true);
    const input = dialog.getByPlaceholder('Search names, jobs, conversations…');
    await expect.poll(() => input.evaluate((element) => element === document.activeElement)).toBe(true);
    await dialog
      .getByText('Type two or more letters. Conversations, customers, and appointments show up here.')
      .waitFor();

    await page.keyboard.type('a');
    await page.keyboard.type('bc');
    await dialog.getByText('Leaking tap').waitFor();
    expect(searches()).toEqual(['abc']);
    expect(
      await dialog
        .locator('[data-search-section]')
        .evaluateAll((s) => s.map((e) => e.getAttribute('data-search-section'))),
    ).toEqual(['Conversations', 'Customers']);

    await page.keyboard.press('Control+K');
    await dialog.waitFor({ state: 'detached' });

    await page.getByRole('button', { name: 'Search the workspace' }).click();
    await expect.poll(() => dialog.getByPlaceholder('Search names, jobs, conversations…').inputValue()).toBe('');
    // Typed keys go where the focus is: only once the field has it do they reach the search.
    await expect.poll(() => input.evaluate((element) => element === document.activeElement)).toBe(true);
    await page.keyboard.type('abc');
    await dialog.getByRole('button', { name: /Abc & Sons/ }).click();
    await page.waitForURL((url) => url.pathname === '/dashboard/customers/');
    expect(new URL(page.url()).searchParams.get('q')).toBe('Abc & Sons');
    expect(await dialog.count()).toBe(0);
  });

  it('shows "Nothing matches." for a failed search, and opens a conversation hit', async () => {
    serveSettings(harness);
    const { page } = await openDashboard(harness, '/dashboard/', {
      shell: true,
      prepare: async () => {
        harness.api.on('GET', '/v1/dashboard/search', (request) =>
          request.query.get('q') === 'zz' ? { status: 500, json: { detail: 'down' } } : { json: HITS },
        );
        // The hit opens the conversation, which reads it; what it shows is the conversation screen's own test.
        harness.api.on('GET', '/v1/dashboard/conversations/conv%201', { status: 404, json: { detail: 'Not found' } });
      },
    });
    await page.getByRole('button', { name: 'Search the workspace' }).click();
    const dialog = page.getByRole('dialog', { name: 'Search conversations, customers, and appointments' });
    await dialog.getByPlaceholder('Search names, jobs, conversations…').fill('zz');
    await dialog.getByText('Nothing matches.').waitFor();
    await dialog.getByPlaceholder('Search names, jobs, conversations…').fill('leak');
    await dialog.getByRole('button', { name: /Abc Plumbing/ }).click();
    await page.waitForURL((url) => url.pathname === '/dashboard/conversations/_/');
    expect(new URL(page.url()).searchParams.get('id')).toBe('conv 1');
  });
});
