import { describe, expect, it } from 'vitest';
import { blogPost, blogPosts, blogStatusLabel, draftedTitle, generatedCount, postExcerpt, postFacts } from './posts';

describe('blog posts', () => {
  it.each([
    ['approved', 'Approved'],
    [' PUBLISHED ', 'Published'],
    ['draft', 'Draft'],
    [undefined, 'Draft'],
    ['review', 'Draft'],
  ])('status %s reads %s', (status, label) => {
    expect(blogStatusLabel(status)).toBe(label);
  });

  it('reads a list in reply order, skipping entries without an id, with fields of the right kind', () => {
    const posts = blogPosts([
      { id: 'b', title: 3, word_count: '9' },
      null,
      { title: 'x' },
      { id: 'a', status: 'approved' },
    ]);
    expect(posts.map((post) => [post.id, post.title, post.word_count, post.status])).toEqual([
      ['b', '', 0, 'draft'],
      ['a', '', 0, 'approved'],
    ]);
    expect(blogPosts('x')).toEqual([]);
  });

  it.each([
    [{ meta_description: ' Meta ', body: 'Body' }, 'Meta'],
    [{ body: ' Body ' }, 'Body'],
    [{}, 'No meta description yet.'],
  ])('excerpt of %j', (fields, excerpt) => {
    expect(postExcerpt(blogPost({ id: 'p', ...fields })!)).toBe(excerpt);
  });

  it.each([
    [{ word_count: 1200, target_keyword: 'drains Denver' }, '1200 words · D · drains Denver'],
    [{ word_count: 900, target_keyword: ' ' }, '900 words · D'],
  ])('facts of %j', (fields, facts) => {
    expect(postFacts(blogPost({ id: 'p', ...fields })!, () => 'D')).toBe(facts);
  });

  it.each([
    [{ result: { generated: 1 } }, 1, 'Drafted 1 post'],
    [{ result: { generated: 2 } }, 2, 'Drafted 2 posts'],
    [{ result: {} }, 0, null],
    [null, 0, null],
  ])('a monthly reply %j', (reply, count, title) => {
    expect(generatedCount(reply)).toBe(count);
    if (title) expect(draftedTitle(count)).toBe(title);
  });
});
