import type { BrowserContext, Page, Route } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { deployment } from '@/lib/deployment';
import { useHarness } from './harness/harness';
import { forwardApi } from './signed-in';

const harness = useHarness();
const DEMO_ADDRESS = deployment.niche_request_address;

interface DemoReply {
  status?: number;
  json?: unknown;
}

/** Answers the demo request at its own address (off loopback) and keeps the bodies sent. */
function demoService(reply: DemoReply = { json: { message_id: 'm1' } }) {
  const bodies: Record<string, unknown>[] = [];
  const install = async (context: BrowserContext) => {
    await context.route(DEMO_ADDRESS, async (route: Route) => {
      bodies.push(route.request().postDataJSON() as Record<string, unknown>);
      await route.fulfill({
        status: reply.status ?? 200,
        contentType: 'application/json',
        headers: { 'Access-Control-Allow-Origin': '*' },
        body: JSON.stringify(reply.json ?? {}),
      });
    });
  };
  /** The requests that left loopback: only the demo request, once per body sent. */
  const leftLoopback = () => harness.takeBlocked().filter((url) => url !== DEMO_ADDRESS);
  return { bodies, install, leftLoopback };
}

async function openNiche(route: string, service: ReturnType<typeof demoService>) {
  const opened = await harness.open(route, { reducedMotion: true, prepare: service.install });
  await opened.page.locator('[data-demo-form]').waitFor();
  return opened;
}

async function fillDemo(page: Page, businessName: string, email = 'owner@acme.test', city = 'Denver') {
  await page.locator('input[name="business_name"]').fill(businessName);
  await page.locator('input[name="email"]').fill(email);
  await page.locator('input[name="city"]').fill(city);
  await page.getByRole('button', { name: 'Send my demo' }).click();
}

const notice = (page: Page) => page.locator('[data-demo-notice]').textContent();

describe('the niche landing pages', () => {
  it.each([
    ['/hvac/', 'HVAC techs', 'Heat wave on Monday.', '/video/how-ruvo-works-hvac-16x9.mp4'],
    ['/plumbers/', 'plumbers', 'Every missed call is a $450–$800 job', '/video/how-ruvo-works-plumbing-16x9.mp4'],
    ['/cleaning/', 'cleaning companies', 'A single missed lead', '/video/how-ruvo-works-cleaning-16x9.mp4'],
  ])('%s names its trade, its first paragraph, its steps and its video', async (route, niche, opening, video) => {
    const service = demoService();
    const { page } = await openNiche(route, service);
    expect(await page.locator('h1').textContent()).toBe(`Your AI Front Desk for ${niche}.`);
    expect(await page.locator('[data-first-paragraph]').textContent()).toContain(opening);
    expect(await page.getByText(/^Step \d$/).allTextContents()).toEqual(['Step 1', 'Step 2', 'Step 3']);
    const player = page.locator('video');
    expect(await player.getAttribute('src')).toBe(video);
    expect(await player.evaluate((node: HTMLVideoElement) => [node.controls, node.playsInline, node.preload])).toEqual([
      true,
      true,
      'metadata',
    ]);
    expect(await page.getByRole('link', { name: 'Sign in' }).getAttribute('href')).toMatch(/^\/login\/?$/);
    expect(service.leftLoopback()).toEqual([]);
  });

  it.each([
    ['b', 'while the van is still out'],
    ['a', 'Every missed call is a $450–$800 job'],
  ])('with the variant %s shows its paragraph and sends it along', async (variant, paragraph) => {
    const service = demoService();
    const { page } = await openNiche(`/plumbers/?v=${variant}`, service);
    expect(await page.locator('[data-first-paragraph]').textContent()).toContain(paragraph);
    await fillDemo(page, 'Acme Plumbing');
    await page.getByText('Demo sent. Check your inbox.').waitFor();
    expect(service.bodies.map((body) => body.ab)).toEqual([variant]);
    expect(service.leftLoopback()).toEqual([]);
  });

  it('sends the campaign fields of the address, the trimmed fields and the first word of the business', async () => {
    const service = demoService({ json: { ok: true } });
    const { page } = await openNiche('/hvac/?utm_source=fb&utm_term=', service);
    await fillDemo(page, '  Acme   Air  Co ', ' owner@acme.test ', ' Denver ');
    await page.getByText('Demo sent. Check your inbox.').waitFor();
    const [body] = service.bodies;
    expect(body).toMatchObject({
      recipient_email: 'owner@acme.test',
      first_name: 'Acme',
      business_name: 'Acme   Air  Co',
      niche: 'hvac techs',
      city: 'Denver',
      ab: 'a',
      utm_source: 'fb',
    });
    expect(body.lead_id).toMatch(/^hvac-\d{13}$/);
    expect('utm_term' in body).toBe(false);
    expect(service.leftLoopback()).toEqual([]);
  });

  it('asks for all three fields before sending', async () => {
    const service = demoService();
    const { page } = await openNiche('/cleaning/', service);
    await fillDemo(page, 'Sparkle', 'owner@sparkle.test', '   ');
    await page.getByText('All three fields are required.').waitFor();
    expect(service.bodies).toEqual([]);
    expect(service.leftLoopback()).toEqual([]);
  });

  it.each([
    [{ status: 429 }, "Couldn't send the demo (too many requests. Wait a bit and try again). Try again in a moment."],
    [
      { status: 503 },
      "Couldn't send the demo (the demo email is not available from this server). Try again in a moment.",
    ],
    [{ json: { ok: false } }, "Couldn't send the demo (the demo email was not accepted). Try again in a moment."],
  ])('tells the visitor about a reply %j', async (reply, text) => {
    const service = demoService(reply);
    const { page } = await openNiche('/hvac/', service);
    await fillDemo(page, 'Acme');
    await expect.poll(() => notice(page)).toBe(text);
    expect(await page.getByRole('button', { name: 'Send my demo' }).isDisabled()).toBe(false);
    expect(service.leftLoopback()).toEqual([]);
  });
});

async function openReferral(route: string) {
  const opened = await harness.open(route, { prepare: (context) => forwardApi(context, harness.api.base) });
  await opened.page.locator('[data-referral]').waitFor();
  return opened;
}

const storedSlug = (page: Page) => page.evaluate(() => localStorage.getItem('ruvo-referral-slug'));

describe('the referral landing page', () => {
  it('loads the referrer of the slug in the query, remembers it and reports the click', async () => {
    harness.api.on('GET', '/v1/public/ref/acme', {
      json: { referrer: { business_name: 'Acme Plumbing' }, signup_url: 'https://ruvo.example/signup?ref=acme' },
    });
    harness.api.on('POST', '/v1/public/ref/acme/click', { json: { ok: true } });
    const { page } = await openReferral('/ref/_/?slug=acme');
    expect(await page.locator('[data-referrer]').textContent()).toBe('Acme Plumbing');
    expect(await page.getByRole('link', { name: 'Get started' }).getAttribute('href')).toBe(
      'https://ruvo.example/signup?ref=acme',
    );
    expect(await storedSlug(page)).toBe('acme');
    await expect
      .poll(() => harness.api.requests.map((request) => `${request.method} ${request.path}`))
      .toEqual(['GET /v1/public/ref/acme', 'POST /v1/public/ref/acme/click']);
    expect(harness.api.requests.every((request) => request.headers.authorization === undefined)).toBe(true);
  });

  it('names an unnamed referrer and keeps a script address out of the sign-up link', async () => {
    harness.api.on('GET', '/v1/public/ref/x%20y', {
      json: { referrer: { business_name: null }, signup_url: 'javascript:alert(1)' },
    });
    harness.api.on('POST', '/v1/public/ref/x%20y/click', { status: 500, json: {} });
    const { page } = await openReferral('/ref/_/?slug=x%20y');
    expect(await page.locator('[data-referrer]').textContent()).toBe('an Ruvo customer');
    expect(await page.getByRole('link', { name: 'Get started' }).getAttribute('href')).toMatch(/^\/onboarding\/?$/);
    await expect.poll(() => harness.api.requests.length).toBe(2);
    expect(await page.locator('[data-referral]').getAttribute('data-referral')).toBe('ok');
  });

  it('shows the missing state without a request when the address has no slug', async () => {
    const { page } = await openReferral('/ref/_/');
    expect(await page.locator('[data-referral]').getAttribute('data-referral')).toBe('missing');
    await page.getByText("Hmm — that referral link doesn't look right.").waitFor();
    expect(await page.getByRole('link', { name: 'Start setup' }).getAttribute('href')).toMatch(/^\/onboarding\/?$/);
    expect(harness.api.requests).toEqual([]);
  });

  it('shows the missing state for a failed lookup and leaves the remembered slug alone', async () => {
    harness.api.on('GET', '/v1/public/ref/gone', { status: 404, json: { detail: 'unknown referral' } });
    const { page } = await harness.open('/404.html', {
      prepare: (ctx) => forwardApi(ctx, harness.api.base),
    });
    await page.evaluate(() => localStorage.setItem('ruvo-referral-slug', 'earlier'));
    await page.goto(new URL('/ref/_/?slug=gone', harness.origin).href);
    await page.locator('[data-referral="missing"]').waitFor();
    expect(await storedSlug(page)).toBe('earlier');
    expect(harness.api.requests.filter((request) => request.path.endsWith('/click'))).toEqual([]);
  });
});
