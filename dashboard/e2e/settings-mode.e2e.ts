import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const MODE = '/v1/dashboard/admin/mode';

const modePosts = () => harness.api.requests.filter((request) => request.method === 'POST' && request.path === MODE);

async function openMode(reply: unknown = { available: true, current: 'active' }) {
  serveSettings(harness);
  harness.api.on('GET', MODE, { json: reply });
  const opened = await openDashboard(harness, '/dashboard/settings/mode/', { shell: true });
  return { ...opened, screen: opened.page.locator('[data-screen="settings-mode"]') };
}

describe('how Ruvo answers', () => {
  it('switches from Answering to Practice at once, with the reason, and reads the mode again', async () => {
    const { page, screen } = await openMode();
    await screen.locator('[data-mode="active"]').getByText('Current').waitFor();
    harness.api.on('POST', MODE, { json: { available: true, current: 'test' } });
    harness.api.on('GET', MODE, { json: { available: true, current: 'test' } });
    await screen.locator('[data-mode="test"]').click();
    await page.getByText('Ruvo is in practice mode').waitFor();
    expect(modePosts().map((request) => request.json())).toEqual([
      { mode: 'test', reason: 'Owner switched to test via dashboard' },
    ]);
    await screen.locator('[data-mode="test"]').getByText('Current').waitFor();
    expect(await page.getByRole('dialog').count()).toBe(0);
  });

  it('asks before turning Ruvo off, and sends nothing when the question is dismissed', async () => {
    const { page, screen } = await openMode();
    await screen.locator('[data-mode="off"]').click();
    const dialog = page.getByRole('dialog', { name: 'Turn Ruvo off?' });
    await dialog.waitFor();
    expect(await dialog.innerText()).toContain('Ruvo will stop answering customers until you switch modes again.');
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    await dialog.waitFor({ state: 'detached' });
    expect(modePosts()).toEqual([]);
  });

  it('confirms going live, shows the switch as running, and says when it failed', async () => {
    const { page, screen } = await openMode({ available: true, current: 'shadow' });
    let release: () => void = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    harness.api.on('POST', MODE, async () => {
      await held;
      return { status: 403, json: { detail: 'Mode switching is locked.' } };
    });
    await screen.locator('[data-mode="active"]').click();
    const dialog = page.getByRole('dialog', { name: 'Turn on answering for customers?' });
    await dialog.getByRole('button', { name: 'Go live' }).click();
    await dialog.getByRole('button', { name: 'Working…' }).waitFor();
    expect(await screen.locator('[data-mode="active"]').innerText()).toContain('Switching…');
    release();
    await page.getByText("Couldn't change mode").waitFor();
    await page.getByText('Mode switching is locked.').waitFor();
    await dialog.waitFor({ state: 'detached' });
    expect(modePosts().map((request) => request.json())).toEqual([
      { mode: 'active', reason: 'Owner switched to active via dashboard' },
    ]);
  });

  it('leaves the current card inert', async () => {
    const { page, screen } = await openMode();
    const current = screen.locator('[data-mode="active"]');
    await current.getByText('Current').waitFor();
    expect(await current.getAttribute('title')).toBe('This is already how Ruvo is running.');
    expect(await current.getAttribute('aria-disabled')).toBe('true');
    await current.click({ force: true });
    expect(await page.getByRole('dialog').count()).toBe(0);
    expect(modePosts()).toEqual([]);
  });

  it('explains itself when switching is not offered', async () => {
    const { page } = await openMode({ available: false, current: 'active' });
    const note = page.locator('[data-mode-unavailable]');
    await note.waitFor();
    expect(await note.innerText()).toContain('support@ruvo.ai');
    expect(await page.locator('[data-mode]').count()).toBe(0);
  });
});
