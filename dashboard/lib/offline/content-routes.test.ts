import { describe, expect, it } from 'vitest';
import { DISCONNECTED_WORDPRESS } from '../content/types';
import { createContentCache } from './content-cache';
import { PASSTHROUGH } from './routing';
import { call, loadPage, makeWorld, refusalOf, type World } from './testing';

const D = '/v1/dashboard';
const C = `${D}/content`;

/** A page over a workspace whose settings hold the given values. */
function shop(settings: Record<string, unknown> = {}, world: World = makeWorld()) {
  const page = loadPage(world);
  if (Object.keys(settings).length > 0) call(page, 'PATCH', `${D}/settings`, settings);
  return { world, page };
}

const GROUNDED = {
  city: 'Denver',
  primary_profession: 'plumber',
  services: ['Drain cleaning'],
  monthly_blog_enabled: true,
};

const words = (text: string) => text.split(/\s+/).filter(Boolean).length;

describe('the content hub', () => {
  it('sums up the pack, the blog and the review widget of the workspace', () => {
    const { page } = shop({ city: 'Your Area' });
    const hub = call(page, 'GET', C);
    const clientId = hub.client_id;
    expect(hub.plan_tier).toBe('enterprise');
    expect(hub.starter_pack).toMatchObject({
      available: true,
      generator_wired: false,
      page_kinds: ['homepage_hero', 'services', 'faq', 'about', 'local_area'],
      pack: null,
    });
    expect(hub.blog).toMatchObject({
      cadence: '2 posts / month',
      monthly_limit: 2,
      monthly_used: 0,
      period_key: '2026-03',
      enabled: false,
      notify_email_enabled: false,
      grounding_ready: false,
      grounding_missing: ['city', 'trade', 'services'],
      posts: [],
    });
    expect(hub.review_widget).toMatchObject({
      widget_id: `widget-${clientId}`,
      public_payload_url: `/v1/public/reviews/widget-${clientId}`,
      public_embed_url: `https://api.ruvo.ai/v1/public/reviews/widget-${clientId}/embed`,
      done_for_you: { label: 'Done-for-you setup', amount_cents: 0, amount_dollars: 0 },
      settings: { layout: 'carousel', accent_color: '#0a84ff' },
    });
    const snippet: string = hub.review_widget.embed_snippet;
    expect(snippet).toContain(`<div id="ruvo-reviews-widget-${clientId}" data-ruvo-reviews="widget-${clientId}">`);
    expect(snippet).toContain('"https://api.ruvo.ai/widgets/reviews.js"');
    expect(snippet).toContain(`'data-accent', "#0a84ff"`);
  });

  it('counts this month’s monthly drafts and hands out completed posts', () => {
    const { page } = shop(GROUNDED);
    call(page, 'POST', `${C}/blog/monthly/generate`);
    const hub = call(page, 'GET', C);
    expect(hub.blog.monthly_used).toBe(2);
    expect(hub.blog.grounding_ready).toBe(true);
    expect(hub.blog.posts[0].markdown).toMatch(/^# /);
  });
});

describe('blog drafts', () => {
  it('writes an on-demand draft of at least 750 words without invented facts', () => {
    const { page } = shop({ business_name: 'Summit Plumbing' });
    const post = call(page, 'POST', `${C}/blog/generate`, { topic: ' Frozen pipes ', target_keyword: 'Pipe Repair' });
    expect(post).toMatchObject({
      title: 'Frozen pipes',
      slug: 'frozen-pipes',
      target_keyword: 'Pipe Repair',
      status: 'draft',
      source: 'on_demand',
      period_key: '',
      suggested_internal_links: ['/services', '/faq', '/about'],
      meta_description:
        'Summit Plumbing on pipe repair -- when to DIY, when to call a pro, and what a fair quote looks like.',
      image_prompts: [
        'Photograph of a pipe pro at work, soft daylight.',
        'Close-up of clean tools on a workbench, depth of field.',
      ],
    });
    expect(post.id).toMatch(/^post-\d+-[0-9a-z]{4}$/);
    expect(post.word_count).toBeGreaterThanOrEqual(750);
    expect(post.word_count).toBe(words(post.body));
    expect(post.body).toMatch(/^## Frozen pipes\n\nSummit Plumbing wrote this as a local-SEO draft for pipe repair\./);
    expect(post.body).toContain('### Local search notes for pipe repair');
    expect(post.body).not.toMatch(/\$\d|\d+ years|licen[cs]e #|within \d+ (minutes|hours)/i);
    expect(call(page, 'GET', `${C}/blog`).posts.map((p: any) => p.id)).toEqual([post.id]);
  });

  it.each([
    [
      {},
      'How we keep your home running smoothly',
      'local service',
      'Photograph of a local pro at work, soft daylight.',
    ],
    [
      { title: 'Heat', target_keyword: 'furnace tune-up' },
      'Heat',
      'furnace tune-up',
      'Photograph of a HVAC pro at work, soft daylight.',
    ],
    [{ title: 'x', target_keyword: 'abc' }, 'x', 'abc', 'Photograph of a service pro at work, soft daylight.'],
  ])('titles and keywords from %j', (body, title, keyword, prompt) => {
    const post = call(shop().page, 'POST', `${C}/blog/generate`, body);
    expect([post.title, post.target_keyword, post.image_prompts[0]]).toEqual([title, keyword, prompt]);
  });

  it('writes two monthly drafts, then skips the second run of the month', () => {
    const { page } = shop({ ...GROUNDED, services: ['Drain Cleaning', 'Water heaters'] });
    const first = call(page, 'POST', `${C}/blog/monthly/generate`);
    expect(first.result).toEqual({ generated: 2, skipped: 0, notified: 0 });
    expect(first.posts.map((post: any) => [post.target_keyword, post.source, post.period_key])).toEqual([
      ['spring plumber tips for Denver homeowners', 'monthly', '2026-03'],
      ['drain cleaning in Denver', 'monthly', '2026-03'],
    ]);
    const second = call(page, 'POST', `${C}/blog/monthly/generate`);
    expect(second.result).toEqual({ generated: 0, skipped: 1, notified: 0 });
    expect(second.posts).toHaveLength(2);
  });

  it('skips a topic an earlier post already targets', () => {
    const { page } = shop(GROUNDED);
    call(page, 'POST', `${C}/blog/generate`, { title: 'Drains', target_keyword: 'Drain Cleaning in Denver' });
    const run = call(page, 'POST', `${C}/blog/monthly/generate`);
    expect(run.posts.slice(0, 2).map((post: any) => post.target_keyword)).toEqual([
      'what to look for in a plumber company in Denver',
      'spring plumber tips for Denver homeowners',
    ]);
  });

  it.each([
    [
      { ...GROUNDED, monthly_blog_enabled: false },
      'Turn on monthly blog drafts first. The toggle is on the Website page.',
    ],
    [
      { ...GROUNDED, city: 'YOUR AREA' },
      "Ruvo needs your city before writing blog drafts. Add them in Settings or the Website builder. We won't invent a local service in your area.",
    ],
    [
      { ...GROUNDED, primary_profession: 'home service', services: [] },
      "Ruvo needs your trade and services before writing blog drafts. Add them in Settings or the Website builder. We won't invent a local service in your area.",
    ],
  ])('refuses a monthly run with %j', (settings, refusal) => {
    expect(refusalOf(shop(settings).page, 'POST', `${C}/blog/monthly/generate`)).toBe(refusal);
  });

  it('edits, approves and refuses to publish without WordPress; published posts stay as they are', () => {
    const { page, world } = shop();
    const post = call(page, 'POST', `${C}/blog/generate`, { title: 'Old' });
    const path = `${C}/blog/${post.id}`;
    expect(refusalOf(page, 'POST', `${path}/publish`)).toBe('Approve this draft before publishing it.');
    expect(refusalOf(page, 'PATCH', path, { title: '  ' })).toBe('title cannot be empty');
    const edited = call(page, 'PATCH', path, {
      title: `  ${'T'.repeat(250)} `,
      body: 'Just four words here',
      meta_description: ` ${'m'.repeat(200)} `,
      slug: 'My New Slug!',
    });
    expect([edited.title.length, edited.word_count, edited.meta_description.length, edited.slug]).toEqual([
      200,
      4,
      160,
      'my-new-slug',
    ]);
    expect(edited.markdown).toContain('Just four words here');
    world.clock.advanceHours(1);
    const approved = call(page, 'POST', `${path}/approve`);
    expect([approved.status, approved.approved_at]).toEqual(['approved', '2026-03-10T16:00:00.000Z']);
    expect(refusalOf(page, 'POST', `${path}/publish`)).toBe(
      'Connect WordPress in Website first. Until then you can copy or download the HTML and Markdown.',
    );
    expect(call(page, 'GET', path)).toMatchObject({ id: post.id, status: 'approved' });

    world.storage.setItem(
      'ruvo-content-cache',
      JSON.stringify({
        version: 1,
        buckets: { [post.client_id]: { pack: null, posts: [{ ...approved, status: 'published' }] } },
      }),
    );
    expect(call(page, 'POST', `${path}/approve`).status).toBe('published');
    expect(refusalOf(page, 'PATCH', path, { title: 'x' })).toBe('Published posts cannot be edited in Ruvo.');
    expect(refusalOf(page, 'POST', `${path}/regenerate`)).toBe('Published posts cannot be regenerated.');
  });

  it('regenerates a draft in place, keeping its id, links and source', () => {
    const { page } = shop(GROUNDED);
    const [monthly] = call(page, 'POST', `${C}/blog/monthly/generate`).posts;
    call(page, 'POST', `${C}/blog/${monthly.id}/approve`);
    const again = call(page, 'POST', `${C}/blog/${monthly.id}/regenerate`);
    expect(again).toMatchObject({
      id: monthly.id,
      title: monthly.title,
      source: 'monthly',
      period_key: '2026-03',
      status: 'draft',
      approved_at: null,
      published_at: null,
    });
    expect(call(page, 'GET', `${C}/blog`).posts[0].id).toBe(monthly.id);
  });

  it.each([
    ['HTM', 'html', 'frozen-pipes.html'],
    ['html', 'html', 'frozen-pipes.html'],
    ['md', 'markdown', 'frozen-pipes.md'],
    ['', 'markdown', 'frozen-pipes.md'],
  ])('exports with format %j', (format, kind, filename) => {
    const { page } = shop();
    const post = call(page, 'POST', `${C}/blog/generate`, { title: 'Frozen pipes' });
    const exported = call(page, 'GET', `${C}/blog/${post.id}/export?format=${format}`);
    expect([exported.format, exported.filename]).toEqual([kind, filename]);
    expect(exported.content).toBe(kind === 'html' ? post.html : post.markdown);
  });

  it('takes fmt as well, and refuses an unknown post', () => {
    const { page } = shop();
    const post = call(page, 'POST', `${C}/blog/generate`, {});
    expect(call(page, 'GET', `${C}/blog/${post.id}/export?fmt=htm`).format).toBe('html');
    expect(refusalOf(page, 'GET', `${C}/blog/nope/export`)).toBe('blog post nope not found');
    expect(refusalOf(page, 'POST', `${C}/blog/nope/regenerate`)).toBe('blog post nope not found');
  });

  it('reads an uncached post from the service, and deletes quietly', () => {
    const { page } = shop();
    expect(call(page, 'GET', `${C}/blog/elsewhere`)).toBe(PASSTHROUGH);
    const post = call(page, 'POST', `${C}/blog/generate`, {});
    expect(call(page, 'DELETE', `${C}/blog/${post.id}`)).toEqual({ ok: true, id: post.id });
    expect(call(page, 'DELETE', `${C}/blog/${post.id}`)).toEqual({ ok: true, id: post.id });
    expect(call(page, 'GET', `${C}/blog`).posts).toEqual([]);
  });
});

describe('the starter pack', () => {
  it('writes the five default pages from the settings and caches the pack', () => {
    const { page } = shop({
      business_name: 'Summit Plumbing',
      city: 'Golden',
      services: ['Drains', 'Heaters', 'Pipes', 'Leaks'],
    });
    const pack = call(page, 'POST', `${C}/starter-pack/generate`, {});
    expect(pack.business_name).toBe('Summit Plumbing');
    expect(pack.page_count).toBe(5);
    expect(pack.pages.map((p: any) => [p.kind, p.title])).toEqual([
      ['homepage_hero', 'Summit Plumbing -- Local services you can count on'],
      ['services', 'What Summit Plumbing does'],
      ['faq', 'Frequently asked questions'],
      ['about', 'About Summit Plumbing'],
      ['service_areas', 'Where Summit Plumbing works'],
    ]);
    const [hero, services] = pack.pages;
    expect(hero.body).toBe(
      "# Summit Plumbing\n\nFamily-owned local services pros serving Golden.  Same-day appointments, transparent pricing, and an AI assistant that picks up every call -- even when we're on a job.\n\n[Get a quote](#contact)",
    );
    expect(hero.meta_description).toBe('Summit Plumbing -- local services in Golden.');
    expect(hero.target_keywords).toEqual(['local services', 'golden']);
    expect(services.body).toBe(
      '## What we do\n\n- **Drains**\n- **Heaters**\n- **Pipes**\n- **Leaks**\n\nEvery visit starts with a walk-through.  We quote in plain English before any work begins.',
    );
    expect(services.target_keywords).toEqual(['Drains', 'Heaters', 'Pipes']);
    expect(call(page, 'GET', `${C}/starter-pack`).pack).toEqual(pack);
    expect(call(page, 'GET', C).starter_pack.pack).toEqual(pack);
  });

  it('takes the given answers, blank cities and unknown kinds', () => {
    const pack = call(shop().page, 'POST', `${C}/starter-pack/generate`, {
      business_name: ' Ace ',
      niche: 'HVAC',
      primary_city: ' ',
      services: [],
      page_kinds: ['homepage_hero', 'service_areas', 'about', 'contact', 'gift_cards'],
    });
    expect(pack.pages.map((p: any) => p.title)).toEqual([
      'Ace -- HVAC you can count on',
      'Where Ace works',
      'About Ace',
      'Get a quote from Ace',
      'Ace -- gift cards',
    ]);
    expect(pack.pages[0].body).toContain('Family-owned hvac pros serving your area.');
    expect(pack.pages[1].body).toMatch(/^We work across the metro area and/);
    expect(pack.pages[2].body).toContain('people who actually live in the area.');
    expect(pack.pages[4].body).toBe('## What we do\n\nFull-service hvac for homes and small businesses in the area.');
    expect(pack.pages[0].meta_description).toBe('Ace -- hvac in the area.');
    expect(pack.pages[0].target_keywords).toEqual(['hvac']);
  });

  it('starts over offline by dropping the cached pack', () => {
    const { page } = shop();
    call(page, 'POST', `${C}/starter-pack/generate`, {});
    call(page, 'DELETE', `${C}/starter-pack`);
    expect(call(page, 'GET', `${C}/starter-pack`)).toEqual({ pack: null });
  });
});

describe('weekly Google posts', () => {
  it('refuses while switched off', () => {
    expect(refusalOf(shop().page, 'POST', `${D}/gbp/posts`)).toBe(
      'Turn on weekly Google posts first. The toggle is on the Reviews page.',
    );
  });

  it('writes one draft per ISO week, and adds nothing on a second run', () => {
    const { page } = shop({ gbp_autopost_enabled: true, business_name: 'Ace', city: 'Golden' });
    const first = call(page, 'POST', `${D}/gbp/posts`);
    expect(first.result).toEqual({ generated: 1, skipped: 0, failed: 0, published: 0 });
    const [post] = first.posts;
    expect(post).toMatchObject({
      account_id: 'local',
      location_id: 'local',
      location_title: 'Ace',
      topic: 'weekly update for Golden',
      cta: 'CALL',
      cta_url: '',
      status: 'draft',
      period_key: '2026-W11',
      error_message: '',
      google_post_name: '',
    });
    expect(post.id).toMatch(/^gbp-\d+$/);
    expect(post.summary).toContain('When you are ready, CALL Ace and we will help you pick a time.');
    expect(post.summary).toMatch(
      /If it can wait, wait\. If it cannot, reach out and we will talk through the next step without pressure\.$/,
    );
    expect(post.word_count).toBe(words(post.summary));
    const second = call(page, 'POST', `${D}/gbp/posts`);
    expect(second.result).toEqual({ generated: 0, skipped: 1, failed: 0, published: 0 });
    expect(call(page, 'GET', `${D}/gbp/posts`).posts).toHaveLength(1);
  });

  it('books through an https booking address and fails at once with auto-publish on', () => {
    const { page } = shop({
      gbp_autopost_enabled: true,
      gbp_autopost_auto_publish: true,
      gbp_booking_url: 'https://book.example.com',
    });
    const { result, posts } = call(page, 'POST', `${D}/gbp/posts`);
    expect(result).toEqual({ generated: 1, skipped: 0, failed: 1, published: 0 });
    expect(posts[0]).toMatchObject({
      cta: 'BOOK',
      cta_url: 'https://book.example.com',
      status: 'failed',
      error_message: 'Connect Google Business Profile to publish this post for real.',
      published_at: null,
    });
    expect(posts[0].summary).toContain('When you are ready, BOOK a visit on the shop calendar.');
  });

  it('edits the summary and reports approval as not published', () => {
    const { page } = shop({ gbp_autopost_enabled: true });
    const [post] = call(page, 'POST', `${D}/gbp/posts`).posts;
    expect(call(page, 'PATCH', `${D}/gbp/posts/${post.id}`, { summary: '  Two words ' })).toMatchObject({
      summary: 'Two words',
      word_count: 2,
    });
    expect(call(page, 'PATCH', `${D}/gbp/posts/${post.id}`, {})).toMatchObject({ summary: '', word_count: 0 });
    expect(call(page, 'POST', `${D}/gbp/posts/${post.id}/approve`)).toMatchObject({
      status: 'failed',
      error_message:
        'Google Business Profile is not connected. Connect it in Settings → Integrations, then approve this post.',
    });
    expect(refusalOf(page, 'PATCH', `${D}/gbp/posts/nope`, {})).toBe('Google post not found');
    expect(refusalOf(page, 'POST', `${D}/gbp/posts/nope/approve`)).toBe('Google post not found');
  });
});

describe('review widget reviews', () => {
  it('lists the demo reviews with the widget id and settings', () => {
    const { page } = shop();
    const listing = call(page, 'GET', `${C}/reviews`);
    expect(listing.widget_id).toMatch(/^local-[0-9a-f]{8}-reviews$/);
    expect(listing.reviews).toHaveLength(2);
    expect(listing.settings.max_reviews).toBe(25);
  });

  it.each([
    [undefined, 1],
    ['abc', 5],
    [3.6, 4],
    ['2', 2],
    [9, 5],
  ])('a rating of %j gives %i stars', (rating, stars) => {
    const review = call(shop().page, 'POST', `${C}/reviews`, { reviewer_name: ' Ann ', text: ' Great ', rating });
    expect(review).toMatchObject({
      reviewer_name: 'Ann',
      text: 'Great',
      rating: stars,
      source: 'manual',
      visible: true,
    });
    expect(review.id).toMatch(/^rv-\d+-[0-9a-z]{6}$/);
    expect(review.sort_order).toBe(2);
  });

  it('refuses a review without a name or text', () => {
    expect(refusalOf(shop().page, 'POST', `${C}/reviews`, { reviewer_name: 'Ann', text: '  ' })).toBe(
      'reviewer_name and text are required',
    );
  });

  it('reorders the listed reviews and keeps the rest after them', () => {
    const { page } = shop();
    const [a, b] = call(page, 'GET', `${C}/reviews`).reviews;
    const c = call(page, 'POST', `${C}/reviews`, { reviewer_name: 'C', text: 'c', rating: 5 });
    const reply = call(page, 'POST', `${C}/reviews/reorder`, { review_ids: [b.id, 'x', a.id] });
    expect(reply.reviews.map((r: any) => [r.id, r.sort_order])).toEqual([
      [b.id, 0],
      [a.id, 2],
      [c.id, c.sort_order],
    ]);
  });

  it('hides, moves and deletes a review', () => {
    const { page } = shop();
    const [a] = call(page, 'GET', `${C}/reviews`).reviews;
    expect(call(page, 'PATCH', `${C}/reviews/${a.id}`, { visible: false, sort_order: 7 })).toMatchObject({
      visible: false,
      sort_order: 7,
    });
    expect(call(page, 'PATCH', `${C}/reviews/${a.id}`, { visible: 'no', sort_order: '1' })).toMatchObject({
      visible: false,
      sort_order: 7,
    });
    expect(refusalOf(page, 'PATCH', `${C}/reviews/nope`, {})).toBe('review not found');
    expect(call(page, 'DELETE', `${C}/reviews/${a.id}`)).toEqual({ ok: true, id: a.id });
    expect(call(page, 'GET', `${C}/reviews`).reviews).toHaveLength(1);
  });

  it.each([
    [' Web@Person.COM ', null],
    ['a@b', 'Enter a valid email for your web person.'],
    ['a b@c.d', 'Enter a valid email for your web person.'],
    [undefined, 'Enter a valid email for your web person.'],
  ])('sends instructions to %j', (email, refusal) => {
    const { page, world } = shop();
    const body = { email, recipient_name: 'Pat' };
    expect(refusalOf(page, 'POST', `${C}/reviews/send-instructions`, body)).toBe(refusal);
    if (refusal === null) {
      expect(world.storage.json('ruvo-local-bff').last_review_instructions).toEqual({
        to: 'web@person.com',
        sent_at: '2026-03-10T15:00:00.000Z',
      });
    }
  });

  it('merges and normalises the widget settings through both paths', () => {
    const { page } = shop();
    expect(call(page, 'PATCH', `${C}/reviews/settings`, { layout: 'grid', max_reviews: 80 })).toMatchObject({
      layout: 'grid',
      max_reviews: 50,
      theme: 'light',
    });
    expect(call(page, 'PATCH', `${D}/addons/review_widget`, { payload: { theme: 'dark' } })).toEqual({
      addon_key: 'review_widget',
      payload: expect.objectContaining({ layout: 'grid', theme: 'dark' }),
    });
    expect(call(page, 'PATCH', `${D}/addons/review_widget`, { accent_color: '#123' }).payload.accent_color).toBe(
      '#123',
    );
    expect(call(page, 'GET', `${D}/addons/review_widget`).payload).toMatchObject({ layout: 'grid', theme: 'dark' });
    expect(call(page, 'GET', C).review_widget.embed_snippet).toContain(`'data-layout', "grid"`);
  });
});

describe('the WordPress link', () => {
  const DISCONNECTED = DISCONNECTED_WORDPRESS;
  const W = `${C}/website/wordpress`;

  it.each([
    [{ site_url: 'http://shop.com', username: 'me', application_password: 'x' }],
    [{ site_url: 'https://shop.com', username: '  ', application_password: 'x' }],
  ])('refuses to connect %j', (body) => {
    expect(refusalOf(shop().page, 'POST', `${W}/connect`, body)).toBe(
      'Enter an https site URL, username, and application password.',
    );
  });

  it('connects without keeping the password, adds the reviews page, and disconnects', () => {
    const { page, world } = shop();
    expect(call(page, 'GET', W)).toEqual(DISCONNECTED);
    expect(refusalOf(page, 'POST', `${W}/push-reviews`)).toBe('Connect WordPress first, then add the reviews page.');
    const link = call(page, 'POST', `${W}/connect`, {
      site_url: 'https://shop.com/',
      username: ' owner ',
      application_password: 'abcd efgh',
    });
    expect(link).toEqual({ ...DISCONNECTED, connected: true, site_url: 'https://shop.com', username: 'owner' });
    expect(JSON.stringify(world.storage.json('ruvo-local-bff'))).not.toContain('abcd efgh');
    expect(call(page, 'POST', `${W}/push-reviews`)).toMatchObject({
      reviews_page_id: 101,
      reviews_edit_link: 'https://shop.com/wp-admin/post.php?post=101&action=edit',
      reviews_preview_link: 'https://shop.com/?page_id=101&preview=true',
    });
    expect(call(page, 'POST', `${W}/push`, {})).toBe(PASSTHROUGH);
    expect(call(page, 'POST', `${W}/publish-live`, {})).toBe(PASSTHROUGH);
    expect(call(page, 'DELETE', W)).toEqual(DISCONNECTED);
    expect(call(page, 'GET', W)).toEqual(DISCONNECTED);
  });
});

describe('posts the API client cached', () => {
  it('are read back offline, completed, from the same cache', () => {
    const { page, world } = shop();
    const clientId = call(page, 'GET', C).client_id;
    createContentCache(world.storage, world.logger).putCachedPost(clientId, {
      id: 'srv-1',
      client_id: clientId,
      title: 'From the service',
      body: '## Intro\n\nText',
      slug: 'from-the-service',
      status: 'approved',
    });
    const post = call(page, 'GET', `${C}/blog/srv-1`);
    expect(post.html).toBe('<article>\n<h1>From the service</h1>\n<h2>Intro</h2>\n<p>Text</p>\n</article>');
    expect(call(page, 'GET', C).blog.posts.map((p: any) => p.id)).toEqual(['srv-1']);
    expect(refusalOf(page, 'POST', `${C}/blog/srv-1/publish`)).toBe(
      'Connect WordPress in Website first. Until then you can copy or download the HTML and Markdown.',
    );
  });
});
