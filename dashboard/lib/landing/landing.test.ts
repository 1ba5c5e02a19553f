import { describe, expect, it } from 'vitest';
import {
  demoFailureReason,
  demoFailureText,
  demoRequestAddress,
  demoRequestBody,
  fieldsComplete,
  firstParagraph,
  nicheVariant,
  sendDemoRequest,
} from './demo-request';
import { NICHE_COPY } from './niche-copy';
import { referralSlugOf, referrerName, signupHref } from './referral';

const NOW = 1_760_000_000_000;
const fields = { businessName: 'Acme Plumbing', email: 'owner@acme.test', city: 'Denver' };
const query = (text = '') => new URLSearchParams(text);

describe('the variant of a niche page', () => {
  it.each([
    ['v=b', 'b', NICHE_COPY.plumbers.painB],
    ['v=a', 'a', NICHE_COPY.plumbers.pain],
    ['', 'a', NICHE_COPY.plumbers.pain],
    ['v=B', 'a', NICHE_COPY.plumbers.pain],
  ])('the query %s shows variant %s', (text, variant, paragraph) => {
    const shown = nicheVariant(query(text), NICHE_COPY.plumbers);
    expect(shown).toBe(variant);
    expect(firstParagraph(NICHE_COPY.plumbers, shown)).toBe(paragraph);
  });

  it('stays on variant a for a page without its second paragraph', () => {
    expect(nicheVariant(query('v=b'), { painB: undefined })).toBe('a');
  });

  it('names the van on the plumbers page', () => {
    expect(NICHE_COPY.plumbers.painB).toContain('while the van is still out');
  });
});

describe('the demo request body', () => {
  it('carries the page, the trimmed fields, the lower-cased trade and the variant', () => {
    const body = demoRequestBody(
      NICHE_COPY.hvac,
      { businessName: '  Acme   Air  Co ', email: ' a@b.test ', city: ' Denver ' },
      'b',
      query(),
      NOW,
    );
    expect(body).toEqual({
      lead_id: `hvac-${NOW}`,
      recipient_email: 'a@b.test',
      first_name: 'Acme',
      business_name: 'Acme   Air  Co',
      niche: 'hvac techs',
      city: 'Denver',
      ab: 'b',
    });
  });

  it.each([
    ['utm_source=fb&utm_term=', { utm_source: 'fb' }],
    [
      'utm_medium=%20cpc%20&utm_campaign=spring&utm_content=hero',
      { utm_medium: 'cpc', utm_campaign: 'spring', utm_content: 'hero' },
    ],
    [`utm_term=${'x'.repeat(200)}`, { utm_term: 'x'.repeat(128) }],
    ['utm_other=1', {}],
  ])('copies the campaign fields of %s', (text, expected) => {
    const body = demoRequestBody(NICHE_COPY.hvac, fields, 'a', query(text), NOW);
    const utm = Object.fromEntries(Object.entries(body).filter(([key]) => key.startsWith('utm_')));
    expect(utm).toEqual(expected);
  });

  it('greets "there" when the business name has no word', () => {
    expect(demoRequestBody(NICHE_COPY.cleaning, { ...fields, businessName: '   ' }, 'a', query(), NOW).first_name).toBe(
      'there',
    );
  });

  it.each([
    [fields, true],
    [{ ...fields, city: '  ' }, false],
    [{ ...fields, email: '' }, false],
    [{ ...fields, businessName: ' ' }, false],
  ])('needs all three fields: %j is complete: %s', (form, complete) => {
    expect(fieldsComplete(form)).toBe(complete);
  });
});

describe('sending the demo request', () => {
  it.each([
    [
      'https://api.example.test/v1/marketing/leads/demo-request/',
      'https://api.example.test/v1/marketing/leads/demo-request',
    ],
    ['', 'http://localhost:8000/v1/marketing/leads/demo-request'],
  ])('goes to %s as %s', (setting, address) => {
    expect(demoRequestAddress(setting)).toBe(address);
  });

  it.each([
    [503, false, null, 'the demo email is not available from this server'],
    [429, false, null, 'too many requests. Wait a bit and try again'],
    [500, false, null, 'server returned 500'],
    [200, true, { ok: false }, 'the demo email was not accepted'],
    [200, true, {}, 'the demo email was not accepted'],
    [200, true, { ok: true }, undefined],
    [200, true, { message_id: 'm1' }, undefined],
  ])('reads a %s reply (%s, %j) as %s', (status, ok, reply, reason) => {
    expect(demoFailureReason(status, ok, reply)).toBe(reason);
  });

  it.each([
    [
      'too many requests. Wait a bit and try again',
      "Couldn't send the demo (too many requests. Wait a bit and try again). Try again in a moment.",
    ],
    [undefined, "Couldn't send the demo. Try again in a moment."],
  ])('tells the visitor about %s', (reason, text) => {
    expect(demoFailureText(reason)).toBe(text);
  });

  it('posts JSON and fails without a reason when nothing answers or the reply is not JSON', async () => {
    const calls: RequestInit[] = [];
    const answered = (async (_url: string, init: RequestInit) => {
      calls.push(init);
      return new Response(JSON.stringify({ message_id: 'm1' }), { status: 200 });
    }) as typeof fetch;
    expect(await sendDemoRequest(answered, 'https://x.test/demo', { a: '1' })).toEqual({ ok: true });
    expect(calls[0]).toMatchObject({ method: 'POST', body: '{"a":"1"}' });
    expect(new Headers(calls[0].headers).get('Content-Type')).toBe('application/json');
    const down = (async () => {
      throw new TypeError('Failed to fetch');
    }) as typeof fetch;
    expect(await sendDemoRequest(down, 'https://x.test/demo', {})).toEqual({ ok: false });
    const page = (async () => new Response('<html>', { status: 200 })) as typeof fetch;
    expect(await sendDemoRequest(page, 'https://x.test/demo', {})).toEqual({
      ok: false,
      reason: 'the demo email was not accepted',
    });
  });
});

describe('the referral page', () => {
  it.each([
    ['/ref/acme/', '', 'acme'],
    ['/ref/_/', '?slug=acme', 'acme'],
    ['/ref/a%20b', '', 'a b'],
    ['/ref/_/', '', ''],
    ['/ref/_/', '?slug=', ''],
  ])('reads %s%s as the slug %j', (pathname, search, slug) => {
    expect(referralSlugOf(pathname, search)).toBe(slug);
  });

  it.each([
    [{ referrer: { business_name: 'Acme' } }, 'Acme'],
    [{ referrer: { business_name: null } }, 'an Ruvo customer'],
    [{ referrer: null }, 'an Ruvo customer'],
    [{}, 'an Ruvo customer'],
  ])('names the referrer of %j as %s', (reply, name) => {
    expect(referrerName(reply)).toBe(name);
  });

  it.each([
    ['https://ruvo.ai/signup?ref=acme', 'https://ruvo.ai/signup?ref=acme'],
    ['/onboarding?ref=acme', '/onboarding?ref=acme'],
    ['javascript:alert(1)', '/onboarding'],
    ['//evil.test/x', '/onboarding'],
    ['', '/onboarding'],
    [undefined, '/onboarding'],
  ])('links the sign-up %j to %s', (url, href) => {
    expect(signupHref(url, '/onboarding')).toBe(href);
  });
});
