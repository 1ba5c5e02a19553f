import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { openDashboard, owner, servePassedScreenReads, serveSettings } from './signed-in';

const harness = useHarness();

const sidebarLinks = (page: Page) =>
  page.locator('aside nav[aria-label="Main"] a').evaluateAll((links) => links.map((link) => link.textContent));
const activeLinks = (page: Page) =>
  page.locator('aside a[aria-current="page"]').evaluateAll((links) => links.map((link) => link.textContent));
const refreshes = () => harness.api.requests.filter((request) => request.path === '/v1/dashboard/auth/refresh');
// The customer book these tests pass through reads its list and the locations.
const serveCustomerReads = () => servePassedScreenReads(harness);

describe('the gate', () => {
  it('sends a visitor without a session to sign-in with the dashboard path and without its query', async () => {
    const { page } = await openDashboard(harness, '/dashboard/tickets/?x=1', { signedOut: true });
    await page.waitForURL((url) => url.pathname.startsWith('/login'));
    expect(new URL(page.url()).search).toBe('?next=%2Fdashboard%2Ftickets');
  });

  it('in the shell restores the session before framing the screen, renewing it once per navigation', async () => {
    serveSettings(harness);
    serveCustomerReads();
    const { page } = await openDashboard(harness, '/dashboard/quotes/', { shell: true, expiresInDays: 4 });
    await page.getByRole('link', { name: 'Quotes' }).waitFor();
    await expect.poll(() => refreshes().length).toBe(1);
    // The navigation's own link: the quotes screen offers one to the customer book too.
    await page.locator('aside').getByRole('link', { name: 'Customers', exact: true }).click();
    await page.waitForURL('**/dashboard/customers/');
    await expect.poll(() => refreshes().length).toBe(2);
    // Nothing else renews it: the five-day rule is left to the restore inside the shell.
    await page.waitForTimeout(300);
    expect(refreshes()).toHaveLength(2);
    expect(refreshes()[0]!.headers.authorization).toBe('Bearer tok-1');
  });
});

describe('navigation', () => {
  it('keeps More open on a More route, stores the toggled flag, and marks the active entry', async () => {
    serveSettings(harness);
    serveCustomerReads();
    const { page } = await openDashboard(harness, '/dashboard/quotes/', {
      shell: true,
      storage: { 'ruvo-nav-more-open': '0' },
    });
    const more = page.getByRole('button', { name: 'More' });
    await expect.poll(() => more.getAttribute('aria-expanded')).toBe('true');
    expect(await activeLinks(page)).toEqual(['Quotes']);
    expect(await page.locator('aside [data-tour="nav-quotes"]').count()).toBe(1);
    expect(await page.locator('[data-tour]').evaluateAll((links) => links.length)).toBe(21 + 5);

    await more.click();
    expect(await page.evaluate(() => localStorage.getItem('ruvo-nav-more-open'))).toBe('1');
    expect(await more.getAttribute('aria-expanded')).toBe('true');
    expect(await page.locator('aside').getByRole('link', { name: 'Quotes' }).isVisible()).toBe(true);

    await page.getByRole('button', { name: 'Account menu' }).click();
    await page.getByRole('menuitem', { name: 'Your profile' }).click();
    await page.waitForURL('**/dashboard/settings/profile/');
    await expect.poll(() => activeLinks(page)).toEqual(['Settings']);
    expect(await page.getByRole('menu').count()).toBe(0);

    await page.locator('aside').getByRole('link', { name: 'Customers' }).click();
    await page.waitForURL('**/dashboard/customers/');
    await expect.poll(() => activeLinks(page)).toEqual(['Customers']);
  });

  it('shows an agent only Home, Conversations and Help, and no settings entries in the account menu', async () => {
    serveSettings(harness);
    const agent = { ...owner, role: 'agent' };
    const { page } = await openDashboard(harness, '/dashboard/', { shell: true, user: agent });
    await page.locator('aside nav').waitFor();
    expect(await sidebarLinks(page)).toEqual(['Home', 'Conversations']);
    await page.getByRole('button', { name: 'More' }).click();
    expect(await sidebarLinks(page)).toEqual(['Home', 'Conversations', 'Help']);
    expect(await page.locator('nav[aria-label="Tabs"] a').allTextContents()).toEqual(['HOME', 'CONVERSATIONS']);
    await page.getByRole('button', { name: 'Account menu' }).click();
    expect(await page.getByRole('menuitem').allTextContents()).toEqual(['Your profile', 'Help', 'Sign out']);
    await page.keyboard.press('Escape');
    expect(await page.getByRole('menu').count()).toBe(0);
  });
});

describe('the header', () => {
  it('skips placeholder names and shows the initials of the e-mail address', async () => {
    serveSettings(harness, { client: { id: 'c1', name: 'RUVO' }, settings: { business_name: ' WorkSpace ' } });
    const { page } = await openDashboard(harness, '/dashboard/', { shell: true });
    await expect.poll(() => page.locator('[data-header-business-name]').textContent()).toBe('Acme');
    expect(await page.locator('[data-business-name]').textContent()).toBe('Acme');
    expect(await page.getByRole('button', { name: 'Account menu' }).textContent()).toBe('BE');
    expect(await page.locator('[data-account-box]').textContent()).toBe('bob@example.comOwner');
  });

  it('shows "Ruvo" and "Owner" once the record names nobody, and a placeholder bar while it fails', async () => {
    harness.api.on('GET', '/v1/dashboard/settings', { status: 503, json: { detail: 'down' } });
    const nameless = { id: 'u2', email: '', client_id: 'c1', role: 'owner' };
    const failing = await openDashboard(harness, '/dashboard/', { shell: true, user: nameless });
    await expect
      .poll(() => harness.api.requests.filter((request) => request.path === '/v1/dashboard/settings').length)
      .toBeGreaterThan(0);
    expect(await failing.page.locator('[data-header-business-name]').count()).toBe(0);

    serveSettings(harness, { client: { name: 'workspace' }, settings: {} });
    const { page } = await openDashboard(harness, '/dashboard/', { shell: true, user: nameless });
    await expect.poll(() => page.locator('[data-header-business-name]').textContent()).toBe('Ruvo');
    expect(await page.locator('[data-account-box]').textContent()).toBe('OwnerOwner');
  });
});

describe('the session refresh and the connection', () => {
  it.each([
    [4, 1],
    [6, 0],
  ])('in a browser, an expiry %i days ahead sends %i refreshes', async (days, count) => {
    serveSettings(harness);
    harness.api.on('POST', '/v1/dashboard/auth/refresh', {
      json: { token: null, expires_at: new Date(Date.now() + 30 * 86_400_000).toISOString() },
    });
    const { page } = await openDashboard(harness, '/dashboard/', { expiresInDays: days });
    await page.locator('[data-header-business-name]').waitFor();
    await page.waitForTimeout(300);
    expect(refreshes()).toHaveLength(count);
  });

  it('shows the offline banner while the browser is offline', async () => {
    serveSettings(harness);
    const { page, context } = await openDashboard(harness, '/dashboard/', { shell: true });
    const banner = page.getByText("You're offline — data may be from earlier.");
    await page.locator('[data-dashboard-shell]').waitFor();
    expect(await banner.count()).toBe(0);
    await context.setOffline(true);
    await banner.waitFor();
    await context.setOffline(false);
    await banner.waitFor({ state: 'detached' });
  });
});

describe('the sidebar in a window of 900 pixels', () => {
  const inView = (page: Page, selector: string) =>
    page.locator(selector).evaluate((element) => {
      const box = element.getBoundingClientRect();
      const nav = document.querySelector('aside nav[aria-label="Main"]')!.getBoundingClientRect();
      return {
        window: box.top >= 0 && box.bottom <= window.innerHeight,
        nav: box.top >= nav.top && box.bottom <= nav.bottom,
      };
    });

  it('shows the active entry and the account box, and stays in view while the page scrolls', async () => {
    serveSettings(harness);
    serveCustomerReads();
    const { page } = await openDashboard(harness, '/dashboard/help/', { shell: true });
    await page.setViewportSize({ width: 1280, height: 900 });
    await page.reload();
    await page.locator('aside a[aria-current="page"]').waitFor();
    expect(await activeLinks(page)).toEqual(['Help']);
    expect(await inView(page, 'aside a[aria-current="page"]')).toEqual({ window: true, nav: true });

    // A long screen: the page scrolls, the sidebar does not move with it.
    await page.locator('[data-page-frame]').evaluate((frame) => {
      const filler = document.createElement('div');
      filler.style.height = '4000px';
      frame.append(filler);
    });
    await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
    await expect.poll(() => page.evaluate(() => window.scrollY)).toBeGreaterThan(1000);
    const account = await page
      .locator('[data-account-box]')
      .evaluate(
        (box) => box.getBoundingClientRect().bottom <= window.innerHeight && box.getBoundingClientRect().top >= 0,
      );
    expect(account).toBe(true);
    expect(await inView(page, 'aside a[aria-current="page"]')).toEqual({ window: true, nav: true });

    // The navigation scrolls by itself, the page stays where it is.
    const before = await page.evaluate(() => window.scrollY);
    const moved = await page.locator('aside nav[aria-label="Main"]').evaluate((nav) => {
      nav.scrollTop = 0;
      return nav.scrollHeight > nav.clientHeight;
    });
    expect(moved).toBe(true);
    expect(await page.evaluate(() => window.scrollY)).toBe(before);
  });
});

describe('the account as the record gives it', () => {
  it('names staff roles by their labels and shows a record with a number for a name without failing', async () => {
    serveSettings(harness);
    const user = { ...owner, role: 'billing_admin', display_name: 42 as unknown as string };
    const { page } = await openDashboard(harness, '/dashboard/', { shell: true, user });
    await page.locator('[data-account-box]').waitFor();
    expect(await page.locator('[data-account-box] p').allTextContents()).toEqual(['bob@example.com', 'Billing admin']);
    await page.getByRole('button', { name: 'Account menu' }).click();
    const menu = page.getByRole('menu');
    await menu.waitFor();
    expect(await menu.locator('p').allTextContents()).toEqual(['bob@example.com', 'Billing admin']);

    const reader = { ...owner, role: 'read_only' };
    const second = await openDashboard(harness, '/dashboard/', { shell: true, user: reader });
    await second.page.locator('[data-account-box]').waitFor();
    expect(await second.page.locator('[data-account-box] p').last().textContent()).toBe('Read only');
  });
});
