// The address part of a blog post: lower-case letters and digits in runs joined by "-".

const MAX_SLUG = 80;

/** `fallbackMs` names an otherwise empty slug, so that every post still gets an address of its own. */
export function slugify(text: string, fallbackMs: number): string {
  const slug = text
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '')
    .slice(0, MAX_SLUG);
  return slug === '' ? `post-${fallbackMs}` : slug;
}
