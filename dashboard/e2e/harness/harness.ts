// The browser harness of the dashboard's end-to-end tests: Debian's Chromium driven by playwright-core against the
// exported site served on loopback, a fake API service, an optional fake desktop shell, a fixed locale and time
// zone, and no request leaving loopback. Use `useHarness()` at the top of a test file.
import fs from 'node:fs';
import path from 'node:path';
import { chromium, type Browser, type BrowserContext, type Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, expect, inject } from 'vitest';
import { deployment } from '@/lib/deployment';
import { startFakeApi, type FakeApi } from './fake-api';
import { installFakeShell, type FakeShell } from './fake-shell';
import { startStaticServer, type StaticServer } from './static-server';

export const CHROMIUM = process.env.RUVO_CHROMIUM ?? '/usr/bin/chromium';
export const LOCALE = 'en-US';
export const TIME_ZONE = 'America/Chicago';

const CHROMIUM_FLAGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

const dashboard = path.resolve(__dirname, '..', '..');
/** The export under test: dashboard/out unless RUVO_E2E_OUT names another folder. */
export const EXPORT_DIR = path.resolve(dashboard, process.env.RUVO_E2E_OUT ?? 'out');

/** Where the UI-kit test page is served (see global-setup.ts). */
export const KIT_PREFIX = '/__kit/';

const LOOPBACK_HOSTS = new Set(['127.0.0.1', 'localhost', '[::1]']);

export function isLoopback(url: string): boolean {
  try {
    const parsed = new URL(url);
    if (parsed.protocol === 'data:' || parsed.protocol === 'blob:' || parsed.protocol === 'about:') return true;
    return LOOPBACK_HOSTS.has(parsed.hostname);
  } catch {
    return false;
  }
}

// A 1 × 1 transparent PNG: what the map tiles are answered with, so that maps draw without the network.
const TILE_PNG = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=',
  'base64',
);

/** A request for a map tile of the deployment's tile service (answered by the harness, never sent). */
export function isTileRequest(url: string): boolean {
  try {
    const parsed = new URL(url);
    const domain = deployment.security_policy.tile_domain;
    return (
      parsed.protocol === 'https:' &&
      (parsed.hostname === domain || parsed.hostname.endsWith(`.${domain}`)) &&
      /^\/\d+\/\d+\/\d+\.png$/.test(parsed.pathname)
    );
  } catch {
    return false;
  }
}

/** The port the export's API address names when it points at loopback (the test deployment), else any port. */
function apiPort(): number {
  if (!deployment.api_base || !isLoopback(deployment.api_base)) return 0;
  return Number(new URL(deployment.api_base).port) || 80;
}

export interface OpenOptions {
  /** Inject the fake desktop shell (the page then runs "in the shell"). */
  shell?: boolean;
  /**
   * Install the virtual clock at this time before the page loads. It runs while the page loads, then jumps 5 s
   * ahead and stands still (read Date.now() in the page for the exact time); move it on with page.clock.runFor.
   */
  clock?: Date | number | string;
  /** Prepare the context (storage, routes) before the first page opens. */
  prepare?: (context: BrowserContext) => Promise<void>;
  /** Emulate the system's reduced-motion preference from the first paint. */
  reducedMotion?: boolean;
  /** Uncaught page errors the test expects (matched by substring); any other fails the test. */
  allowPageErrors?: string[];
}

export interface Opened {
  page: Page;
  context: BrowserContext;
  /** The fake shell, when `shell` was asked for. */
  shell?: FakeShell;
}

export interface Harness {
  /** The export's origin on loopback, e.g. http://127.0.0.1:40123. */
  readonly origin: string;
  readonly api: FakeApi;
  readonly site: StaticServer;
  /** Opens a fresh context (own storage) and a page at `route` (relative to the origin), waiting for its load. */
  open(route: string, options?: OpenOptions): Promise<Opened>;
  /** Loads `route` in one page kept for the whole file (cheaper where tests only read documents). */
  visit(route: string): Promise<Page>;
  /** Returns and forgets the off-loopback requests of the current test (for tests of the harness itself). */
  takeBlocked(): string[];
  /** The map tiles the pages of the current test asked for (answered by the harness). */
  readonly tiles: readonly string[];
}

export interface HarnessOptions {
  /** Response headers added to the export's files, by key (e.g. a Content-Security-Policy for pages). */
  headersFor?: (key: string) => Record<string, string>;
}

export function useHarness(options: HarnessOptions = {}): Harness {
  let browser: Browser;
  let site: StaticServer;
  let api: FakeApi;
  let contexts: BrowserContext[] = [];
  let blocked: string[] = [];
  let tiles: string[] = [];
  let pageErrors: string[] = [];
  let allowed: string[] = [];
  let shared: { context: BrowserContext; page: Page } | undefined;

  const newContext = async (reducedMotion = false) => {
    const context = await browser.newContext({
      locale: LOCALE,
      timezoneId: TIME_ZONE,
      viewport: { width: 1280, height: 800 },
      reducedMotion: reducedMotion ? 'reduce' : 'no-preference',
    });
    // Map tiles are answered here with a blank image; they count as staying on the machine.
    await context.route(
      (url) => isTileRequest(url.href),
      (route) => {
        tiles.push(route.request().url());
        return route.fulfill({ status: 200, contentType: 'image/png', body: TILE_PNG });
      },
    );
    // Requests off loopback already fail at the dead proxy; recording them here fails the test as well.
    context.on('request', (request) => {
      if (!isLoopback(request.url()) && !isTileRequest(request.url())) blocked.push(request.url());
    });
    context.on('page', (page) => {
      page.on('pageerror', (error) => pageErrors.push(`${page.url()}: ${error.message}`));
      page.on('websocket', (socket) => {
        if (!isLoopback(socket.url())) blocked.push(socket.url());
      });
    });
    return context;
  };

  beforeAll(async () => {
    if (!fs.existsSync(CHROMIUM)) throw new Error(`${CHROMIUM} is missing: apt-get install chromium`);
    site = await startStaticServer(EXPORT_DIR, { [KIT_PREFIX]: inject('kitDir') }, options.headersFor);
    const port = apiPort();
    api = await startFakeApi(port).catch((error: Error) => {
      throw new Error(`the fake API cannot listen on 127.0.0.1:${port}, the export's API address: ${error.message}`);
    });
    // playwright starts the browser with a fresh temporary user-data-dir of its own.
    browser = await chromium.launch({
      executablePath: CHROMIUM,
      headless: true,
      args: CHROMIUM_FLAGS,
      // Everything but loopback goes to a proxy address where nothing listens, so it cannot reach the network.
      proxy: { server: 'http://127.0.0.1:9', bypass: '127.0.0.1,localhost,[::1]' },
    });
  });

  afterEach(async () => {
    for (const context of contexts) await context.close();
    contexts = [];
    const unexpected = api.unexpected.map((request) => `${request.method} ${request.path}`);
    const errors = pageErrors.filter((error) => !allowed.some((text) => error.includes(text)));
    const leaks = blocked;
    api.reset();
    site.requests.length = 0;
    blocked = [];
    tiles = [];
    pageErrors = [];
    allowed = [];
    expect(leaks.join('\n'), 'requests that tried to leave loopback').toBe('');
    expect(unexpected.join('\n'), 'API requests without a test route').toBe('');
    expect(errors.join('\n'), 'uncaught errors in the page').toBe('');
  });

  afterAll(async () => {
    await shared?.context.close();
    await browser?.close();
    await site?.close();
    await api?.close();
  });

  return {
    get origin() {
      return site.origin;
    },
    get api() {
      return api;
    },
    get site() {
      return site;
    },
    async open(route, options = {}) {
      const context = await newContext(options.reducedMotion);
      contexts.push(context);
      allowed.push(...(options.allowPageErrors ?? []));
      const shell = options.shell ? await installFakeShell(context) : undefined;
      await options.prepare?.(context);
      const page = await context.newPage();
      if (options.clock !== undefined) await page.clock.install({ time: options.clock });
      await page.goto(new URL(route, site.origin).href, { waitUntil: 'load' });
      // The page's clock keeps running until pauseAt lands, so aim a few seconds ahead of its time now.
      if (options.clock !== undefined) await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 5_000);
      return { page, context, shell };
    },
    get tiles() {
      return tiles;
    },
    takeBlocked() {
      const taken = blocked;
      blocked = [];
      return taken;
    },
    async visit(route) {
      if (!shared) {
        const context = await newContext();
        shared = { context, page: await context.newPage() };
      }
      await shared.page.goto(new URL(route, site.origin).href, { waitUntil: 'load' });
      return shared.page;
    },
  };
}
