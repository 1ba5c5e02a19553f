// The professions a business can pick, with the words the assistant uses for an appointment, a customer and the
// person who does the work, and a few services that most businesses of the kind offer.

export const PROFESSION_CATEGORIES = [
  { id: 'home_services', label: 'Home services' },
  { id: 'health', label: 'Health' },
  { id: 'professional', label: 'Professional' },
  { id: 'tech', label: 'Tech' },
  { id: 'personal', label: 'Personal care' },
  { id: 'auto', label: 'Auto' },
  { id: 'other', label: 'Other' },
] as const;

export type ProfessionCategory = (typeof PROFESSION_CATEGORIES)[number]['id'];

export interface ProfessionTerms {
  appointment: string;
  customer: string;
  provider: string;
}

export interface Profession extends ProfessionTerms {
  slug: string;
  label: string;
  category: ProfessionCategory;
  commonServices: readonly string[];
  /** Only "Other" takes a free description of the business. */
  allowsDescription?: boolean;
}

type Row = [string, string, ProfessionCategory, string, string, string, string[]];

// prettier-ignore
const ROWS: Row[] = [
  ['plumbing', 'Plumbing', 'home_services', 'job', 'customer', 'technician', ['drain cleaning', 'leak repair', 'water heater']],
  ['hvac', 'HVAC', 'home_services', 'job', 'customer', 'technician', ['no-heat repair', 'AC repair', 'tune-up']],
  ['electrical', 'Electrical', 'home_services', 'job', 'customer', 'technician', ['outlet repair', 'panel work', 'lighting']],
  ['roofing', 'Roofing', 'home_services', 'job', 'customer', 'technician', ['roof repair', 'roof replacement', 'inspection']],
  ['landscaping', 'Landscaping', 'home_services', 'job', 'customer', 'technician', ['mowing', 'cleanup', 'planting']],
  ['pest', 'Pest control', 'home_services', 'job', 'customer', 'technician', ['general pest', 'termite', 'rodent']],
  ['cleaning', 'Cleaning', 'home_services', 'job', 'customer', 'technician', ['house cleaning', 'deep clean', 'move-out']],
  ['locksmith', 'Locksmith', 'home_services', 'job', 'customer', 'technician', ['lockout', 'rekey', 'lock install']],
  ['garage_door', 'Garage doors', 'home_services', 'job', 'customer', 'technician', ['spring repair', 'opener', 'new door']],
  ['appliance', 'Appliance repair', 'home_services', 'job', 'customer', 'technician', ['refrigerator', 'washer', 'dryer']],
  ['general', 'General / other', 'home_services', 'job', 'customer', 'technician', ['handyman', 'small remodel', 'repairs']],
  ['dental', 'Dental', 'health', 'appointment', 'patient', 'provider', ['checkup', 'cleaning', 'filling']],
  ['medical_clinic', 'Medical clinic', 'health', 'appointment', 'patient', 'provider', ['sick visit', 'follow-up', 'physical']],
  ['chiropractic', 'Chiropractic', 'health', 'appointment', 'patient', 'provider', ['adjustment', 'new-patient exam']],
  ['physical_therapy', 'Physical therapy', 'health', 'appointment', 'patient', 'provider', ['evaluation', 'follow-up session']],
  ['optometry', 'Optometry', 'health', 'appointment', 'patient', 'provider', ['eye exam', 'contact fitting']],
  ['veterinary', 'Veterinary', 'health', 'appointment', 'pet owner', 'veterinarian', ['wellness exam', 'vaccines', 'sick visit']],
  ['med_spa', 'Med spa', 'health', 'appointment', 'patient', 'provider', ['consult', 'injectable', 'laser']],
  ['legal', 'Legal', 'professional', 'consultation', 'client', 'attorney', ['consult', 'document review']],
  ['accounting', 'Accounting', 'professional', 'appointment', 'client', 'advisor', ['tax prep', 'bookkeeping']],
  ['insurance', 'Insurance', 'professional', 'appointment', 'client', 'advisor', ['quote', 'policy review']],
  ['real_estate', 'Real estate', 'professional', 'showing', 'client', 'agent', ['showing', 'listing consult']],
  ['financial_advisor', 'Financial advisor', 'professional', 'appointment', 'client', 'advisor', ['intro meeting', 'portfolio review']],
  ['it_services', 'IT services / managed IT', 'tech', 'appointment', 'client', 'technician', ['help desk', 'on-site visit', 'managed IT']],
  ['computer_repair', 'Computer repair', 'tech', 'appointment', 'client', 'technician', ['diagnostics', 'virus removal']],
  ['software_agency', 'Software agency', 'tech', 'meeting', 'client', 'engineer', ['intro call', 'project consult']],
  ['telecom', 'Telecom', 'tech', 'appointment', 'client', 'technician', ['install', 'repair']],
  ['salon', 'Salon', 'personal', 'appointment', 'client', 'stylist', ['haircut', 'color', 'blowout']],
  ['barber', 'Barber', 'personal', 'appointment', 'client', 'barber', ['haircut', 'shave']],
  ['spa', 'Spa', 'personal', 'appointment', 'client', 'stylist', ['massage', 'facial']],
  ['fitness', 'Fitness', 'personal', 'session', 'client', 'trainer', ['intro session', 'personal training']],
  ['auto_repair', 'Auto repair', 'auto', 'appointment', 'customer', 'technician', ['diagnostics', 'brakes', 'oil change']],
  ['auto_detailing', 'Auto detailing', 'auto', 'appointment', 'customer', 'technician', ['interior detail', 'exterior detail']],
  ['property_management', 'Property management', 'other', 'work order', 'resident', 'technician', ['maintenance request', 'showing']],
  ['water_utility', 'Water utility / waterworks', 'other', 'work order', 'customer', 'operator', ['outage report', 'billing question']],
  ['education', 'Education / tutoring', 'other', 'session', 'student', 'tutor', ['tutoring session', 'assessment']],
  ['restaurant', 'Restaurant', 'other', 'reservation', 'guest', 'host', ['reservation', 'takeout']],
  ['other', 'Other', 'other', 'appointment', 'customer', 'staff', []],
];

export const PROFESSIONS: readonly Profession[] = ROWS.map(
  ([slug, label, category, appointment, customer, provider, commonServices]) => ({
    slug,
    label,
    category,
    appointment,
    customer,
    provider,
    commonServices,
    ...(slug === 'other' ? { allowsDescription: true } : {}),
  }),
);

const BY_SLUG = new Map(PROFESSIONS.map((profession) => [profession.slug, profession]));

/** Other words owners type for a profession, after normalising. */
export const PROFESSION_ALIASES: Readonly<Record<string, string>> = {
  plumber: 'plumbing',
  plumbers: 'plumbing',
  lawn: 'landscaping',
  lawn_care: 'landscaping',
  waterworks: 'water_utility',
  water_works: 'water_utility',
  municipal_water: 'water_utility',
  dentist: 'dental',
  dentistry: 'dental',
  dentists: 'dental',
  managed_it: 'it_services',
  msp: 'it_services',
  tutoring: 'education',
  tutor: 'education',
  lawyer: 'legal',
  attorney: 'legal',
  realtor: 'real_estate',
  vet: 'veterinary',
  chiro: 'chiropractic',
  gym: 'fitness',
  mechanic: 'auto_repair',
};

/** " Lawn care " → "landscaping"; "" when the text names no profession. */
export function normaliseProfession(value: unknown): string {
  if (typeof value !== 'string') return '';
  const key = value
    .trim()
    .toLowerCase()
    .replace(/[\s-]+/g, '_');
  const slug = Object.hasOwn(PROFESSION_ALIASES, key) ? PROFESSION_ALIASES[key] : key;
  return BY_SLUG.has(slug) ? slug : '';
}

/** The profession by its slug (or alias), if known. */
export function professionOf(value: unknown): Profession | undefined {
  return BY_SLUG.get(normaliseProfession(value));
}

/** The label of a slug; an unknown slug is shown as it is. */
export function professionLabel(slug: string): string {
  return professionOf(slug)?.label ?? slug;
}

const DEFAULT_TERMS: ProfessionTerms = { appointment: 'appointment', customer: 'customer', provider: 'technician' };

/** The words for an appointment, a customer and a provider in a profession. */
export function professionTerms(value: unknown): ProfessionTerms {
  const profession = professionOf(value);
  if (!profession) return { ...DEFAULT_TERMS };
  const { appointment, customer, provider } = profession;
  return { appointment, customer, provider };
}

/** "job" → "jobs"; an empty word or one already ending in "s" is unchanged. */
export function pluralWord(word: string): string {
  return word === '' || word.endsWith('s') ? word : `${word}s`;
}
