// Which industries the picker offers, grouped by category in catalogue order.

/** One industry as the picker shows it. */
export interface IndustryOption {
  slug: string;
  label: string;
  category: string;
  categoryLabel: string;
  /** The industry needs a free description of the business (the catch-all "other"). */
  needsDescription: boolean;
}

/** A category with the industries shown under it. */
export interface IndustryGroup {
  category: string;
  label: string;
  industries: IndustryOption[];
}

/** The industries grouped by category; groups and industries keep the catalogue's order. */
export function groupIndustries(industries: readonly IndustryOption[]): IndustryGroup[] {
  const groups = new Map<string, IndustryGroup>();
  for (const industry of industries) {
    let group = groups.get(industry.category);
    if (!group) {
      group = { category: industry.category, label: industry.categoryLabel, industries: [] };
      groups.set(industry.category, group);
    }
    group.industries.push(industry);
  }
  return [...groups.values()];
}

/** The query as it is compared: trimmed and lower-cased. */
export function industryQuery(query: string): string {
  return query.trim().toLowerCase();
}

/** Whether an industry answers the (already trimmed and lower-cased) query: label, slug or category label. */
export function industryMatches(industry: IndustryOption, query: string): boolean {
  if (!query) return true;
  return (
    industry.label.toLowerCase().includes(query) ||
    industry.slug.includes(query.replace(/\s+/g, '_')) ||
    industry.categoryLabel.toLowerCase().includes(query)
  );
}

/** The groups the list shows for a query; a category with no shown industry is dropped. */
export function filterIndustries(industries: readonly IndustryOption[], query: string): IndustryGroup[] {
  const q = industryQuery(query);
  return groupIndustries(industries.filter((industry) => industryMatches(industry, q)));
}

/** The industry of a slug, when the catalogue knows it. */
export function findIndustry(industries: readonly IndustryOption[], slug: string): IndustryOption | undefined {
  return slug ? industries.find((industry) => industry.slug === slug) : undefined;
}

/** The line shown when nothing matches. */
export function noIndustryMatchText(query: string): string {
  return `No industries match “${query.trim()}”. Try “other” and describe the business.`;
}
