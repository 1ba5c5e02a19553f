import { describe, expect, it } from 'vitest';
import {
  blogPost,
  D,
  DISCONNECTED_WORDPRESS,
  hubRecord,
  openWebsite,
  requestsTo,
  serveWebsite,
  toastTexts,
} from './content-sections';
import { useHarness } from './harness/harness';

const harness = useHarness();
const section = (page: import('playwright-core').Page) => page.locator('[data-section="blog"]');
const monthlyButton = (page: import('playwright-core').Page) =>
  section(page).getByRole('button', { name: 'Draft this month’s posts' }).first();

describe('the blog header and monthly drafts', () => {
  it('shows the used-up allowance at 100% and keeps the monthly button disabled', async () => {
    serveWebsite(harness, {
      hub: hubRecord({ blog: { enabled: true, monthly_used: 2, monthly_limit: 2, posts: [blogPost('p1')] } }),
    });
    const { page } = await openWebsite(harness, 'blog');
    await section(page).getByText('2 of 2 this month').waitFor();
    expect(await section(page).getByRole('progressbar').getAttribute('aria-valuenow')).toBe('100');
    expect(await monthlyButton(page).isDisabled()).toBe(true);
    expect(await section(page).getByText('2 posts / month').count()).toBe(1);
  });

  it('switches monthly drafts on with that key alone', async () => {
    serveWebsite(harness);
    harness.api.on('PATCH', `${D}/settings`, { json: {} });
    const { page } = await openWebsite(harness, 'blog');
    const notify = section(page).getByRole('switch', { name: /Email me when drafts are ready/ });
    expect(await notify.isDisabled()).toBe(true);
    await section(page)
      .getByRole('switch', { name: /Write two local-SEO drafts/ })
      .click();
    await expect.poll(() => requestsTo(harness, 'PATCH', `${D}/settings`).length).toBe(1);
    expect(requestsTo(harness, 'PATCH', `${D}/settings`)[0]!.json()).toEqual({ monthly_blog_enabled: true });
    await expect.poll(() => toastTexts(page)).toContainEqual(['Turned on']);
  });

  it('drafts this month’s posts and names how many', async () => {
    serveWebsite(harness, { hub: hubRecord({ blog: { enabled: true } }) });
    harness.api.on('POST', `${D}/content/blog/monthly/generate`, {
      json: { result: { generated: 1 }, posts: [blogPost('p1')] },
    });
    const { page } = await openWebsite(harness, 'blog');
    await monthlyButton(page).click();
    await expect
      .poll(() => toastTexts(page))
      .toContainEqual(['Drafted 1 post', 'Preview, edit, then approve. Nothing publishes until you click Publish.']);
  });

  it('shows the writing panel while the drafts are written, and says when the month is already full', async () => {
    serveWebsite(harness, { hub: hubRecord({ blog: { enabled: true } }) });
    let release = () => {};
    const written = new Promise<void>((resolve) => (release = resolve));
    harness.api.on('POST', `${D}/content/blog/monthly/generate`, async () => {
      await written;
      return { json: { result: { generated: 0, skipped: 1 }, posts: [] } };
    });
    const { page } = await openWebsite(harness, 'blog');
    await monthlyButton(page).click();
    const panel = section(page).locator('[data-blog-writing]');
    await panel.getByText('Writing your posts').waitFor();
    await panel.getByText('Reading your city and services').waitFor();
    expect(
      await section(page)
        .getByRole('switch', { name: /Write two local-SEO drafts/ })
        .isDisabled(),
    ).toBe(true);
    release();
    await expect.poll(() => toastTexts(page)).toContainEqual(["Already at this month's limit"]);
    await panel.waitFor({ state: 'detached' });
  });

  it('names what the shop profile still misses instead of writing drafts', async () => {
    serveWebsite(harness);
    const { page } = await openWebsite(harness, 'blog', {
      profile: { niche: 'plumbing', primary_city: 'Your City', services: ['home service', ' '] },
    });
    await section(page).getByText('Tell Ruvo who you serve').waitFor();
    expect(
      await section(page)
        .getByText(
          "Ruvo needs your city and services before writing blog drafts. Add them in Settings or the Website builder. We won't invent a local service in your area.",
        )
        .count(),
    ).toBe(1);
    expect(await section(page).getByRole('link', { name: 'Open Settings' }).getAttribute('href')).toContain(
      '/dashboard/settings/business',
    );
  });
});

describe('a post from a brief', () => {
  it('asks for the three required details, then sends the brief with the minimum held at 200', async () => {
    serveWebsite(harness);
    harness.api.on('POST', `${D}/content/blog/generate`, { json: blogPost('p9') });
    const { page } = await openWebsite(harness, 'blog');
    await section(page).getByRole('button', { name: 'New post' }).click();
    const brief = section(page).locator('[data-blog-brief]');
    expect(await brief.getByLabel('Niche *').inputValue()).toBe('plumbing');
    expect(await brief.getByLabel('City *').inputValue()).toBe('Denver');
    await brief.getByRole('button', { name: 'Draft blog post' }).click();
    await expect
      .poll(() => toastTexts(page))
      .toContainEqual(['Missing details', 'Niche, city, and target keyword are required.']);
    await brief.getByLabel('Target keyword *').fill('emergency plumber Denver');
    const minimum = brief.getByLabel('Minimum words');
    await minimum.fill('');
    await minimum.blur();
    expect(await minimum.inputValue()).toBe('800');
    await minimum.fill('');
    await minimum.pressSequentially('1500');
    expect(await minimum.inputValue()).toBe('1500');
    await minimum.fill('50');
    await minimum.blur();
    expect(await minimum.inputValue()).toBe('200');
    await brief.getByRole('button', { name: 'Draft blog post' }).click();
    await expect.poll(() => requestsTo(harness, 'POST', `${D}/content/blog/generate`).length).toBe(1);
    expect(requestsTo(harness, 'POST', `${D}/content/blog/generate`)[0]!.json()).toEqual({
      niche: 'plumbing',
      city: 'Denver',
      target_keyword: 'emergency plumber Denver',
      angle: 'educational',
      tone: 'friendly',
      minimum_words: 200,
      image_prompt_count: 3,
    });
    await expect.poll(() => toastTexts(page)).toContainEqual(['Blog post drafted']);
    await brief.waitFor({ state: 'detached' });
  });
});

describe('the post preview', () => {
  it('shows the body formatted, approves a draft and refuses to publish without WordPress', async () => {
    let status = 'draft';
    serveWebsite(harness);
    harness.api.on('GET', `${D}/content`, () => ({
      json: hubRecord({ blog: { posts: [blogPost('p1', { status })] } }),
    }));
    harness.api.on('POST', `${D}/content/blog/p1/approve`, () => {
      status = 'approved';
      return { json: blogPost('p1', { status }) };
    });
    const { page } = await openWebsite(harness, 'blog');
    await section(page).locator('[data-blog-post="p1"]').getByRole('button', { name: 'Preview' }).click();
    const dialog = page.getByRole('dialog', { name: 'Post p1' });
    expect(await dialog.locator('[data-blog-body] h2').innerText()).toBe('Intro');
    expect(await dialog.locator('[data-blog-body] li').allInnerTexts()).toEqual(['one', 'two']);
    expect(await dialog.getByRole('button', { name: 'Publish' }).count()).toBe(0);
    await dialog.getByRole('button', { name: 'Approve' }).click();
    await expect.poll(() => toastTexts(page)).toContainEqual(['Draft approved']);
    await dialog.getByText('Connect WordPress in Website to publish with one click.', { exact: false }).waitFor();
    await dialog.getByRole('button', { name: 'Publish' }).click();
    await expect
      .poll(() => toastTexts(page))
      .toContainEqual([
        'WordPress is not connected',
        'Connect WordPress in Website first. Until then copy or download the HTML and Markdown.',
      ]);
    expect(requestsTo(harness, 'POST', `${D}/content/blog/p1/publish`)).toEqual([]);
  });

  it('publishes an approved post to a connected WordPress and shows where it lives', async () => {
    let post = blogPost('p1', { status: 'approved' });
    serveWebsite(harness, { wordpress: { ...DISCONNECTED_WORDPRESS, connected: true, site_url: 'https://shop.test' } });
    harness.api.on('GET', `${D}/content`, () => ({ json: hubRecord({ blog: { posts: [post] } }) }));
    harness.api.on('POST', `${D}/content/blog/p1/publish`, () => {
      post = { ...post, status: 'published', wordpress_link: 'https://shop.test/drains/' };
      return { json: post };
    });
    const { page } = await openWebsite(harness, 'blog');
    await section(page).locator('[data-blog-post="p1"]').getByRole('button', { name: 'Preview' }).click();
    const dialog = page.getByRole('dialog', { name: 'Post p1' });
    await dialog.getByRole('button', { name: 'Publish' }).click();
    await expect.poll(() => toastTexts(page)).toContainEqual(['Published to WordPress', 'https://shop.test/drains/']);
    await dialog.getByText('Live: https://shop.test/drains/').waitFor();
    expect(await dialog.getByRole('button', { name: 'Edit' }).count()).toBe(0);
    expect(await dialog.getByRole('button', { name: 'Regenerate' }).count()).toBe(0);
  });

  it('saves an edit of the four fields', async () => {
    serveWebsite(harness, { hub: hubRecord({ blog: { posts: [blogPost('p1')] } }) });
    harness.api.on('PATCH', `${D}/content/blog/p1`, (request) => ({ json: blogPost('p1', request.json()) }));
    const { page } = await openWebsite(harness, 'blog');
    await section(page).locator('[data-blog-post="p1"]').getByRole('button', { name: 'Preview' }).click();
    const dialog = page.getByRole('dialog');
    await dialog.getByRole('button', { name: 'Edit' }).click();
    await dialog.getByLabel('Title').fill('Winter drain care');
    await dialog.getByRole('button', { name: 'Save' }).click();
    await expect.poll(() => requestsTo(harness, 'PATCH', `${D}/content/blog/p1`).length).toBe(1);
    expect(requestsTo(harness, 'PATCH', `${D}/content/blog/p1`)[0]!.json()).toEqual({
      title: 'Winter drain care',
      slug: 'post-p1',
      meta_description: 'About p1',
      body: blogPost('p1').body,
    });
    await expect.poll(() => toastTexts(page)).toContainEqual(['Draft saved']);
    await dialog.getByRole('button', { name: 'Edit' }).waitFor();
  });

  it('copies the Markdown export and deletes after confirming', async () => {
    serveWebsite(harness, { hub: hubRecord({ blog: { posts: [blogPost('p1')] } }) });
    harness.api.on('DELETE', `${D}/content/blog/p1`, { json: { ok: true, id: 'p1' } });
    const { page } = await openWebsite(harness, 'blog');
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await section(page).locator('[data-blog-post="p1"]').getByRole('button', { name: 'Preview' }).click();
    const dialog = page.getByRole('dialog', { name: 'Post p1' });
    await dialog.getByRole('button', { name: 'Markdown' }).click();
    await expect.poll(() => toastTexts(page)).toContainEqual(['Markdown copied']);
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(
      '# Post p1\n\n## Intro\n\nFirst paragraph of p1.\n\n- one\n- two\n\n<!-- meta: About p1 -->\n\n## Suggested internal links\n- /services\n',
    );
    await dialog.getByRole('button', { name: 'Delete' }).click();
    const confirm = page.getByRole('dialog', { name: 'Delete this blog post?' });
    await confirm.waitFor();
    // The preview steps aside while the delete is confirmed, and comes back when it is not.
    expect(await page.getByRole('dialog').count()).toBe(1);
    await confirm.getByRole('button', { name: 'Cancel' }).click();
    await dialog.getByRole('button', { name: 'Delete' }).click();
    await confirm.getByRole('button', { name: 'Delete post' }).click();
    await expect.poll(() => requestsTo(harness, 'DELETE', `${D}/content/blog/p1`).length).toBe(1);
    await expect.poll(() => toastTexts(page)).toContainEqual(['Post deleted']);
  });
});

describe('the blog on the offline back end', () => {
  it('writes a post from a brief, lists it, and approves it from the preview', async () => {
    const { page } = await openWebsite(harness, 'blog', { storage: { 'ruvo-force-offline': '1' } });
    // A new offline workspace knows neither city, trade nor services, and the server's list says so.
    await section(page).getByText('Tell Ruvo who you serve').waitFor();
    expect(await monthlyButton(page).isDisabled()).toBe(true);
    await section(page).getByRole('button', { name: 'New post' }).click();
    const brief = section(page).locator('[data-blog-brief]');
    await brief.getByLabel('Target keyword *').fill('drain cleaning Denver');
    await brief.getByRole('button', { name: 'Draft blog post' }).click();
    const card = section(page).locator('[data-blog-post]');
    await card.waitFor();
    expect(await card.innerText()).toContain('drain cleaning Denver');
    await card.getByRole('button', { name: 'Preview' }).click();
    const dialog = page.getByRole('dialog');
    await dialog.getByRole('button', { name: 'Approve' }).click();
    await dialog.getByRole('button', { name: 'Publish' }).waitFor();
    expect(await dialog.locator('[data-status]').first().innerText()).toBe('Approved');
  });
});
