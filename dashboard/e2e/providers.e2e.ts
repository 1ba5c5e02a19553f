import { beforeEach, describe, expect, it } from 'vitest';
import { DOWNLOAD_PAGE } from '@/lib/deployment/maker-site';
import { commandsOf, openInShell, serveDashboardLanding } from './entry-helpers';
import { useHarness } from './harness/harness';

const harness = useHarness();
beforeEach(() => serveDashboardLanding(harness));
const REPORTS = '/v1/dashboard/client-errors';

describe('client error reports', () => {
  it('sends one redacted report for two errors in a row', async () => {
    harness.api.on('POST', REPORTS, { status: 204 });
    const { page } = await openInShell(
      harness,
      '/forgot/?code=abc&state=xyz',
      {},
      {
        allowPageErrors: ['Bearer', 'Second failure', 'third, rejected'],
      },
    );
    await page.getByRole('heading', { name: 'Forgot your password?' }).waitFor();
    const thrown = ['Bearer abc.def owner@shop.test in the way', 'Second failure right after'];
    for (const message of thrown) {
      await page
        .evaluate(
          (text) =>
            setTimeout(() => {
              throw new Error(text);
            }),
          message,
        )
        .catch(() => {});
    }
    await page.evaluate(() => void Promise.reject(new Error('third, rejected')));
    await expect.poll(() => harness.api.requests.filter((r) => r.path === REPORTS).length).toBe(1);
    await page.waitForTimeout(500);
    const reports = harness.api.requests.filter((r) => r.path === REPORTS);
    expect(reports).toHaveLength(1);
    expect(reports[0].json()).toMatchObject({
      message: 'Bearer [redacted] [redacted] in the way',
      route: '/forgot/?[redacted]&[redacted]',
      app_version: '1.0.40',
    });
  }, 30_000);
});

describe('deep links', () => {
  it('open their screen through the client router, so the page and its caches stay', async () => {
    // Public pages, so that the dashboard's session gate (which sends a visitor without a session to sign-in with a
    // full page load) stays out of the way.
    const { page, shell } = await openInShell(harness, '/forgot/');
    await page.getByRole('heading', { name: 'Forgot your password?' }).waitFor();
    await page.evaluate(() => ((window as unknown as { kept: number }).kept = 7));
    await shell.emit(page, 'deep-link://new-url', ['ruvo://login?oauth=connected']);
    await page.waitForURL((url) => url.search === '?oauth=connected');
    expect(new URL(page.url()).pathname).toMatch(/^\/login\/?$/);
    expect(await page.evaluate(() => (window as unknown as { kept?: number }).kept)).toBe(7);

    await shell.emit(page, 'deep-link://new-url', 'ruvo://Login?x=1');
    await page.waitForURL((url) => url.pathname.startsWith('/login') && url.search === '?x=1');
    expect(new URL(page.url()).search).toBe('?x=1');
    await shell.emit(page, 'deep-link://new-url', ['http://x']);
    await shell.emit(page, 'deep-link://new-url', 'ruvo://invite');
    await page.waitForTimeout(300);
    expect(new URL(page.url()).pathname).toMatch(/^\/login\/?$/);
    expect(await page.evaluate(() => (window as unknown as { kept?: number }).kept)).toBe(7);
    expect(commandsOf(shell)).not.toContain('plugin:deep-link|get_current');
  });
});

describe('the update banner', () => {
  const offered = () => ({ available: true, version: '9.9.9', notes: null });
  const banner = (page: import('playwright-core').Page) => page.locator('[data-update-banner]');

  it('asks for help with the installer error and links the download page', async () => {
    const { page } = await openInShell(harness, '/forgot/', {
      check_for_updates: offered,
      check_and_install_updates: () => ({
        available: true,
        installed: false,
        version: '9.9.9',
        error: 'install failed: bad signature',
      }),
    });
    await expect.poll(() => banner(page).getAttribute('data-update-banner')).toBe('install_failed');
    expect(await banner(page).innerText()).toMatch(
      /^Ruvo 9\.9\.9 install needs your help\.\s+install failed: bad signature\s/,
    );
    const link = banner(page).getByRole('link', { name: 'Download manually' });
    expect([
      await link.getAttribute('href'),
      await link.getAttribute('target'),
      await link.getAttribute('rel'),
    ]).toEqual([DOWNLOAD_PAGE, '_blank', 'noopener noreferrer']);
    await banner(page).getByRole('button', { name: 'Dismiss' }).click();
    await expect.poll(() => banner(page).count()).toBe(0);
  });

  it('offers the restart once installed, and restarts through relaunch_app', async () => {
    const { page, shell } = await openInShell(harness, '/forgot/', {
      check_for_updates: offered,
      check_and_install_updates: () => ({ available: true, installed: true, version: '9.9.9', error: null }),
      relaunch_app: () => null,
    });
    await banner(page).getByText('Ruvo 9.9.9 is ready.').waitFor();
    expect(await banner(page).innerText()).toContain('Restart to apply the update.');
    await banner(page).getByRole('button', { name: 'Restart now' }).click();
    await expect.poll(() => commandsOf(shell)).toContain('relaunch_app');
    expect(commandsOf(shell).filter((cmd) => cmd.includes('update'))).toEqual([
      'check_for_updates',
      'check_and_install_updates',
    ]);
  });

  it('never says "is ready" when the second check failed', async () => {
    const { page } = await openInShell(harness, '/forgot/', {
      check_for_updates: offered,
      check_and_install_updates: () => ({
        available: false,
        installed: false,
        version: null,
        error: 'update check failed: x',
      }),
    });
    await expect.poll(() => banner(page).getAttribute('data-update-banner')).toBe('install_failed');
    const text = await banner(page).innerText();
    expect(text).toContain('update check failed: x');
    expect(text).not.toContain('is ready');
  });

  it('shows nothing in a browser', async () => {
    const { page } = await harness.open('/forgot/');
    await page.getByRole('heading', { name: 'Forgot your password?' }).waitFor();
    await page.waitForTimeout(300);
    expect(await banner(page).count()).toBe(0);
    expect(await page.evaluate(() => '__RUVO__' in window || '__RUVO_IPC__' in window)).toBe(false);
  });
});

describe('the not-found page', () => {
  it('shows the lost-page notice and its shortcuts', async () => {
    const page = await harness.visit('/404.html');
    await page.getByRole('heading', { name: "We couldn't find that page." }).waitFor();
    const links = await page
      .getByRole('link')
      .evaluateAll((all) => all.map((a) => [a.textContent, a.getAttribute('href')]));
    expect(links).toEqual([
      ['Back to dashboard', '/dashboard/'],
      ['Open conversations', '/dashboard/conversations/'],
      ['Visit settings', '/dashboard/settings/'],
    ]);
    expect(await page.title()).toBe('Ruvo — Your AI Front Desk');
    expect(
      await page.getByText(/^(Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday), \w+ \d{1,2}, \d{4}$/).count(),
    ).toBe(1);
  });
});
