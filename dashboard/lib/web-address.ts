// Addresses that come in a service reply and that the page links to or goes to.

/** A web address the service sent, else null: a reply never makes a link or the page run a script. */
export function webAddress(value: unknown): string | null {
  if (typeof value !== 'string' || value === '') return null;
  try {
    const { protocol } = new URL(value);
    return protocol === 'https:' || protocol === 'http:' ? value : null;
  } catch {
    return null;
  }
}
