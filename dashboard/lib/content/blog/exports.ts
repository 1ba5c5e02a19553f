// The file a post is downloaded as.

/** "<slug>.md" or "<slug>.html", "blog-post" standing in for an empty slug. */
export function exportFileName(post: { slug?: unknown }, format: 'md' | 'html'): string {
  const slug = typeof post.slug === 'string' ? post.slug.trim() : '';
  return `${slug === '' ? 'blog-post' : slug}.${format}`;
}
