// What the blog still needs to know about the shop before it may write local drafts. Generic placeholders count as
// missing: a draft "for your area" would invent a local business that does not exist.

export type BlogInput = 'city' | 'trade' | 'services';

const ALL_INPUTS: readonly BlogInput[] = ['city', 'trade', 'services'];
const PLACEHOLDER_CITIES = new Set(['your area', 'your city', 'local area']);
const GENERIC_TRADES = new Set(['home service', 'local service', 'local services']);

const folded = (value: unknown) => (typeof value === 'string' ? value.trim().toLowerCase() : '');

/** The inputs missing from the shop's city, trade and services, in that order. */
export function blogMissingInputs(city: unknown, trade: unknown, services: readonly unknown[]): BlogInput[] {
  const missing: BlogInput[] = [];
  const place = folded(city);
  if (place === '' || PLACEHOLDER_CITIES.has(place)) missing.push('city');
  const kind = folded(trade);
  if (kind === '' || GENERIC_TRADES.has(kind)) missing.push('trade');
  const named = services.map(folded).filter((name) => name !== '' && !GENERIC_TRADES.has(name));
  if (named.length === 0) missing.push('services');
  return missing;
}

/** The server's own list of missing inputs, keeping only the ones this screen knows. */
export function knownBlogInputs(value: unknown): BlogInput[] {
  if (!Array.isArray(value)) return [];
  return ALL_INPUTS.filter((input) => value.includes(input));
}

function listed(items: readonly string[]): string {
  if (items.length <= 1) return items.join('');
  if (items.length === 2) return `${items[0]} and ${items[1]}`;
  return `${items.slice(0, -1).join(', ')}, and ${items[items.length - 1]}`;
}

export function blogMissingMessage(missing: readonly string[]): string {
  const items = missing.length === 0 ? ALL_INPUTS : missing;
  return `Ruvo needs your ${listed(items)} before writing blog drafts. Add them in Settings or the Website builder. We won't invent a local service in your area.`;
}

/** What the section waits for: the shop profile's gaps, or when it has none, the server's. */
export function sectionMissingInputs(
  profile: { primary_city?: unknown; niche?: unknown; services?: readonly unknown[] },
  groundingMissing: unknown,
): BlogInput[] {
  const own = blogMissingInputs(profile.primary_city, profile.niche, profile.services ?? []);
  return own.length > 0 ? own : knownBlogInputs(groundingMissing);
}
