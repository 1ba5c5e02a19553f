// The professions catalogue in the shape the industry picker shows it.
import { PROFESSION_CATEGORIES, PROFESSIONS } from '../forms/professions';
import type { IndustryOption } from './industry-filter';

const CATEGORY_LABELS = new Map<string, string>(PROFESSION_CATEGORIES.map((category) => [category.id, category.label]));

export const INDUSTRIES: readonly IndustryOption[] = PROFESSIONS.map((profession) => ({
  slug: profession.slug,
  label: profession.label,
  category: profession.category,
  categoryLabel: CATEGORY_LABELS.get(profession.category) ?? profession.category,
  needsDescription: profession.allowsDescription === true,
}));
