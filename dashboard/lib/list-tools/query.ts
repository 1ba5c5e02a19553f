// The query text of a list request: parameters in their given order, each value percent-encoded on its own, so a
// blank travels as "%20" (a "+" would reach some servers as a plus sign, not a blank).

export type ListQueryValue = string | number | boolean | null | undefined;

/** "?a=1&b=x%20y" from the parameters with a value; "" when none has one (null, absent and "" have none). */
export function listQuery(params: Readonly<Record<string, ListQueryValue>>): string {
  const pairs: string[] = [];
  for (const [name, value] of Object.entries(params)) {
    if (value === null || value === undefined || value === '') continue;
    pairs.push(`${encodeURIComponent(name)}=${encodeURIComponent(String(value))}`);
  }
  return pairs.length ? `?${pairs.join('&')}` : '';
}
