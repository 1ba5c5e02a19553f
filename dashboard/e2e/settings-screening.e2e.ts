import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { openDashboard, serveSettings } from './signed-in';
import { bodiesOf, countOf, openSettingsScreen, toastTitled } from './settings-screens';

const harness = useHarness();
const OVERVIEW = '/v1/dashboard/screening';

function serveOverview(initial: Record<string, unknown>) {
  let current = initial;
  harness.api.on('GET', OVERVIEW, () => ({ json: current }));
  return (next: Record<string, unknown>) => {
    current = next;
  };
}

describe('the call screening screen', () => {
  it('saves the mode at once and shows the reloaded value, flips Lookup from the overview, blocks and previews', async () => {
    const update = serveOverview({ screening_mode: 'screen', blocked: [], allowed: [], screened: [] });
    harness.api.on('PATCH', '/v1/dashboard/settings', (request) => {
      const body = request.json<Record<string, unknown>>();
      update({
        screening_mode: body.screening_mode ?? 'flag',
        lookup_screening_enabled: body.lookup_screening_enabled === true,
      });
      return { json: {} };
    });
    harness.api.on('POST', `${OVERVIEW}/block`, { json: { ok: true } });
    harness.api.on('POST', `${OVERVIEW}/check`, { json: { blocked: true, action: 'flag', reason: 'blocklist' } });
    const { page } = await openSettingsScreen(harness, 'screening');
    const mode = page.getByLabel('Automatic screening');
    expect(await mode.inputValue()).toBe('screen');
    await mode.selectOption('flag');
    await expect.poll(() => mode.inputValue()).toBe('flag');
    expect(bodiesOf(harness, 'PATCH', '/v1/dashboard/settings')).toEqual([{ screening_mode: 'flag' }]);

    const lookup = page.getByRole('switch', { name: 'Twilio Lookup (line type / caller name)' });
    await lookup.click();
    await expect.poll(() => lookup.getAttribute('aria-checked')).toBe('true');
    expect(bodiesOf(harness, 'PATCH', '/v1/dashboard/settings')[1]).toEqual({ lookup_screening_enabled: true });

    const preview = page.getByRole('button', { name: 'Preview screen' });
    expect(await preview.isDisabled()).toBe(true);
    await page.getByLabel('Phone').fill(' +1 555 0100 ');
    await preview.click();
    expect(await toastTitled(page, 'Would block (blocklist)')).toMatchObject({ kind: 'info' });
    expect(bodiesOf(harness, 'POST', `${OVERVIEW}/check`)).toEqual([{ phone: '+1 555 0100' }]);

    const before = countOf(harness, 'GET', OVERVIEW);
    await page.getByRole('button', { name: 'Block number' }).click();
    expect(await toastTitled(page, 'Number blocked')).toMatchObject({ kind: 'success' });
    expect(bodiesOf(harness, 'POST', `${OVERVIEW}/block`)).toEqual([{ phone: '+1 555 0100', reason: 'operator' }]);
    expect(await page.getByLabel('Phone').inputValue()).toBe('');
    expect(countOf(harness, 'GET', OVERVIEW)).toBeGreaterThan(before);
  });

  it('shows the lists in the server order, unblocks with the id encoded, and reports a failed unblock', async () => {
    serveOverview({
      screened: [{ id: 's/1', phone: '+15550101', reason: 'robocall', action: 'dropped' }],
      allowed: [{ id: 'a1', phone: '+15550102' }],
      blocked: [
        { id: 'b/2', phone: '+15550103', reason: 'operator' },
        { id: 'b1', phone: '+15550104', reason: 'spam' },
      ],
    });
    harness.api.on('POST', '/v1/dashboard/screening/screened/s%2F1/unblock', { json: { ok: true } });
    harness.api.on('DELETE', '/v1/dashboard/screening/b%2F2', { status: 500, json: { detail: 'Screening is down' } });
    const { page } = await openSettingsScreen(harness, 'screening');
    expect(await page.getByText('+15550101 · robocall · dropped').count()).toBe(1);
    expect(await page.getByText('+15550102', { exact: true }).count()).toBe(1);
    const lines = await page.locator('li', { hasText: /\+1555010[34]/ }).allTextContents();
    expect(lines.map((line) => line.replace('Unblock', ''))).toEqual(['+15550103 · operator', '+15550104 · spam']);

    await page.getByRole('button', { name: 'Unblock +15550101' }).click();
    await expect.poll(() => countOf(harness, 'POST', '/v1/dashboard/screening/screened/s%2F1/unblock')).toBe(1);
    await page.getByRole('button', { name: 'Unblock +15550103' }).click();
    expect(await toastTitled(page, "Couldn't unblock that number")).toMatchObject({
      kind: 'error',
      description: 'Screening is down',
    });
  });

  it('shows an empty overview with the empty states and Screen as the mode', async () => {
    serveOverview({});
    const { page } = await openSettingsScreen(harness, 'screening');
    expect(await page.getByLabel('Automatic screening').inputValue()).toBe('screen');
    for (const title of ['No screened calls', 'Allowlist is empty', 'Blocklist is empty']) {
      expect(await page.getByRole('heading', { name: title }).count()).toBe(1);
    }
  });

  it('offers "Try again" after a failed read, and shows the screen once a read answers', async () => {
    let fail = true;
    harness.api.on('GET', OVERVIEW, () => (fail ? { status: 503, json: { detail: 'down' } } : { json: {} }));
    serveSettings(harness);
    const { page } = await openDashboard(harness, '/dashboard/settings/screening/', { shell: true });
    const again = page.getByRole('button', { name: 'Try again' });
    await again.waitFor();
    fail = false;
    await again.click();
    await page.locator('[data-screen="settings-screening"]').waitFor();
  });
});
