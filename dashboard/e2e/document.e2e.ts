import fs from 'node:fs';
import path from 'node:path';
import { beforeAll, describe, expect, it } from 'vitest';
import { DEFAULT_PAGE_META, pageMetaFor } from '@/lib/page-meta';
import { conversationHref } from '@/lib/placeholder';
import { ROUTES } from '@/lib/routes';
import { EXPORT_DIR, useHarness } from './harness/harness';
import { openDashboard, owner, signInVisitor, waitForScreen } from './signed-in';

const harness = useHarness();

// Dashboard documents show their screen only inside the shell, for a signed-in user.
beforeAll(() => signInVisitor(harness));

/** Routes whose screen is built: their header is the screen's own (its tests read it), not the loading one. */
const BUILT_SCREENS = new Set([
  '/dashboard/settings',
  '/dashboard/conversations',
  '/dashboard/conversations/_',
  '/dashboard/voice',
  '/dashboard/calls',
  '/dashboard/live/_',
  '/dashboard/settings/calls',
  '/dashboard/settings/channels',
  '/dashboard/settings/notifications',
  '/dashboard/settings/screening',
  '/dashboard/settings/texting',
  '/onboarding',
  '/dashboard/settings/mode',
  '/dashboard/settings/sales',
  '/dashboard/settings/integrations',
  '/dashboard/appointments',
  '/dashboard/routes',
  '/dashboard',
  '/dashboard/settings/business',
  '/dashboard/settings/locations',
  '/dashboard/customers',
  '/dashboard/content',
]);

/** Screens that name the document themselves while they are open. */
const SCREEN_TITLES: Readonly<Record<string, string>> = { '/dashboard/appointments': 'Appointments · Ruvo' };

// What every document's head and body carry, read in the page.
function readDocument() {
  const meta = (name: string) => document.querySelector(`meta[name="${name}"]`)?.getAttribute('content') ?? null;
  const icon = document.querySelector('link[rel="icon"]');
  return {
    title: document.title,
    description: meta('description'),
    lang: document.documentElement.lang,
    rootClasses: [...document.documentElement.classList].sort(),
    bodyClasses: document.body.className,
    charset: document.characterSet,
    viewport: meta('viewport'),
    themeColor: meta('theme-color'),
    applicationName: meta('application-name'),
    telephone: meta('format-detection'),
    capable: meta('mobile-web-app-capable'),
    homeTitle: meta('apple-mobile-web-app-title'),
    statusBar: meta('apple-mobile-web-app-status-bar-style'),
    manifest: document.querySelector('link[rel="manifest"]')?.getAttribute('href'),
    icon: { href: icon?.getAttribute('href'), type: icon?.getAttribute('type'), sizes: icon?.getAttribute('sizes') },
    noModule: document.querySelectorAll('script[nomodule]').length,
    region: (() => {
      const region = document.querySelector('[aria-live="polite"]');
      return region ? { position: getComputedStyle(region).position, empty: region.childElementCount === 0 } : null;
    })(),
    heading: document.querySelector('h1')?.textContent ?? null,
    skeletons: document.querySelectorAll('.ruvo-skeleton').length,
    // The linked style sheets in order: the font faces, the main sheet, and on dashboard pages the tour's.
    sheets: [...document.styleSheets].map((sheet) => {
      const rules = [...sheet.cssRules];
      if (rules.some((rule) => rule.cssText.includes('.driver-popover'))) return 'tour';
      if (rules.some((rule) => rule instanceof CSSFontFaceRule)) return 'fonts';
      return rules.some((rule) => rule.cssText.includes('--color-ruvo-bg')) ? 'main' : 'other';
    }),
  };
}

// Routes whose screens replace the loading state once they run, with the heading each then shows (in a browser,
// signed out; the invite page at its placeholder address has no token to check).
const SCREEN_HEADINGS: Readonly<Record<string, string>> = {
  '/': 'Your AI front desk.',
  '/login': 'Welcome back.',
  '/forgot': 'Forgot your password?',
  '/reset/__placeholder': 'Choose a new password',
  '/invite/__placeholder': "This invite isn't available",
};

describe('every exported route', () => {
  it.each(ROUTES.map((route) => [route.path, route]))(
    '%s loads its document and loading state',
    async (path, route) => {
      // The entry screens send a signed-in visitor on to the dashboard, so they are read by a visitor of their own.
      const screenHeading = SCREEN_HEADINGS[path];
      const address = path === '/' ? '/' : `${path}/`;
      const page = screenHeading ? (await harness.open(address)).page : await harness.visit(address);
      if (screenHeading) await page.getByRole('heading', { name: screenHeading, exact: true }).waitFor();
      if (path.startsWith('/dashboard')) await waitForScreen(page);
      const ownTitle = SCREEN_TITLES[path];
      if (ownTitle) await page.waitForFunction((title) => document.title === title, ownTitle);
      const doc = await page.evaluate(readDocument);
      const meta = pageMetaFor(path);
      expect({ title: doc.title, description: doc.description }).toEqual(
        ownTitle ? { ...meta, title: ownTitle } : meta,
      );
      expect(doc).toMatchObject({
        lang: 'en',
        rootClasses: ['ruvo-font-mono', 'ruvo-font-sans', 'ruvo-font-serif'],
        bodyClasses: 'min-h-dvh antialiased',
        charset: 'UTF-8',
        viewport: 'width=device-width, initial-scale=1, maximum-scale=1, viewport-fit=cover, user-scalable=no',
        themeColor: '#0A0F1E',
        applicationName: 'Ruvo',
        telephone: 'telephone=no',
        capable: 'yes',
        homeTitle: 'Ruvo',
        statusBar: 'black-translucent',
        manifest: '/manifest.json',
        icon: { type: 'image/svg+xml', sizes: 'any' },
        noModule: 1,
        region: { position: 'fixed', empty: true },
        sheets: path.startsWith('/dashboard') ? ['fonts', 'main', 'tour'] : ['fonts', 'main'],
      });
      expect(doc.icon.href).toMatch(/^\/icon\.svg\?.+/);
      if (screenHeading) {
        expect(doc.heading).toBe(screenHeading);
        return;
      }
      if (BUILT_SCREENS.has(path)) return;
      expect(doc.heading).toBe(route.title);
      expect(doc.skeletons).toBeGreaterThanOrEqual(3);
    },
  );
});

describe('the export folder', () => {
  it('holds a document and a payload for every route, and the not-found page twice without a payload', () => {
    const file = (...parts: string[]) => path.join(EXPORT_DIR, ...parts);
    const missing = ROUTES.flatMap((route) =>
      ['index.html', 'index.txt']
        .map((name) => path.posix.join(route.path, name))
        .filter((key) => !fs.existsSync(file(key))),
    );
    expect(missing).toEqual([]);
    expect(fs.readFileSync(file('404.html'))).toEqual(fs.readFileSync(file('404', 'index.html')));
    expect(fs.existsSync(file('404', 'index.txt'))).toBe(false);
  });
});

describe('documents outside the route table', () => {
  it('serves the not-found page under both names and answers unknown paths with the root page', async () => {
    for (const [address, key] of [
      ['/404.html', '/404.html'],
      ['/404/', '/404.html'],
      ['/404/index.html', '/404/index.html'],
      ['/404', '/404.html'],
      ['/no/such/page', '/index.html'],
    ]) {
      // The root page is the start page, which sends the signed-in visitor on; it is read signed out.
      const page = key === '/index.html' ? (await harness.open(address)).page : await harness.visit(address);
      expect(harness.site.keyOf(address)).toBe(key);
      expect(await page.title()).toBe(DEFAULT_PAGE_META.title);
    }
  });
});

describe('placeholder segments', () => {
  it.each([
    ['/dashboard/conversations/_?id=42', '/dashboard/conversations/_/index.html', '42'],
    [conversationHref('c 9&x'), '/dashboard/conversations/_/index.html', 'c 9&x'],
    ['/dashboard/tickets/_/?id=T-7', '/dashboard/tickets/_/index.html', 'T-7'],
    ['/dashboard/live/_/?sessionId=web-123', '/dashboard/live/_/index.html', 'web-123'],
    ['/ref/_/?slug=bright-pipes', '/ref/_/index.html', 'bright-pipes'],
    ['/ref/bright-pipes/', '/ref/_/index.html', 'bright-pipes'],
    ['/reset/tok-123', '/reset/__placeholder/index.html', 'tok-123'],
    ['/invite/__placeholder/', '/invite/__placeholder/index.html', '__placeholder'],
    ['/invite/inv%2F9/', '/invite/__placeholder/index.html', 'inv/9'],
  ])('%s reads its value from the address', async (address, key, value) => {
    const page = await harness.visit(address);
    expect(harness.site.keyOf(address)).toBe(key);
    await expect.poll(() => page.getAttribute('[data-route]', 'data-route-value')).toBe(value);
  });
});

describe('web-app manifest and service worker', () => {
  it('carries the manifest exactly, and its start URL opens the dashboard home', async () => {
    harness.api.on('GET', '/v1/dashboard/settings', { json: { client: { name: 'Acme' }, settings: {} } });
    // A signed-in visitor on the sign-in page is checked against the service first.
    harness.api.on('GET', '/v1/dashboard/me', { json: owner });
    const { page } = await openDashboard(harness, '/login/');
    const manifest = await page.evaluate(() => fetch('/manifest.json').then((reply) => reply.json()));
    expect(manifest).toEqual({
      name: 'Ruvo — Your AI Front Desk',
      short_name: 'Ruvo',
      description: 'Catch every missed call. Book the job. Send the review. Repeat.',
      start_url: '/dashboard',
      scope: '/',
      display: 'standalone',
      display_override: ['standalone', 'minimal-ui'],
      background_color: '#0A0F1E',
      theme_color: '#0A0F1E',
      orientation: 'portrait-primary',
      categories: ['business', 'productivity'],
      icons: [{ src: '/icon.svg', sizes: 'any', type: 'image/svg+xml', purpose: 'any maskable' }],
      shortcuts: [
        {
          name: 'Conversations',
          url: '/dashboard/conversations',
          description: 'See what Ruvo is saying to your customers.',
        },
        { name: 'Reports', url: '/dashboard/reports', description: 'See how much Ruvo recovered this week.' },
      ],
    });
    await page.goto(new URL(manifest.start_url, harness.origin).href);
    expect(harness.site.keyOf(manifest.start_url)).toBe('/dashboard/index.html');
    await expect.poll(() => page.textContent('h1')).toBe('Home');
  });

  it('ships the worker files but registers no service worker', async () => {
    harness.api.on('GET', '/v1/dashboard/settings', { json: { client: { name: 'Acme' }, settings: {} } });
    const { page } = await openDashboard(harness, '/dashboard/');
    await waitForScreen(page);
    await page.waitForLoadState('networkidle');
    const state = await page.evaluate(async () => ({
      registrations: (await navigator.serviceWorker.getRegistrations()).length,
      worker: (await fetch('/sw.js')).headers.get('content-type'),
      helper: await (await fetch('/sw-helper.js')).text(),
    }));
    expect(state.registrations).toBe(0);
    expect(state.worker).toBe('text/javascript');
    expect(state.helper).toContain('cache-start-url');
  });
});
