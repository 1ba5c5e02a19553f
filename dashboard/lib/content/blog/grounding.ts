// What the blog section waits for before it may write local drafts.
import { blogMissingInputs } from '../blog-grounding';
import type { GroundingItem, ShopProfile } from '../types';

const ALL_INPUTS: readonly GroundingItem[] = ['city', 'trade', 'services'];

/** The server's own list of missing inputs, keeping only the ones this screen knows. */
export function knownBlogInputs(value: unknown): GroundingItem[] {
  if (!Array.isArray(value)) return [];
  return ALL_INPUTS.filter((input) => value.includes(input));
}

/** The shop profile's gaps, or when it has none, the server's. */
export function sectionMissingInputs(profile: ShopProfile, groundingMissing: unknown): GroundingItem[] {
  const own = blogMissingInputs(profile.primary_city, profile.niche, profile.services ?? []);
  return own.length > 0 ? own : knownBlogInputs(groundingMissing);
}
