import { describe, expect, it } from 'vitest';
import { exportFileName } from './exports';

describe('exportFileName', () => {
  it.each([
    [{ slug: 'drain-care' }, 'md', 'drain-care.md'],
    [{ slug: ' ' }, 'html', 'blog-post.html'],
    [{}, 'md', 'blog-post.md'],
  ] as const)('%j as %s', (post, format, name) => {
    expect(exportFileName(post, format)).toBe(name);
  });
});
