// What the blog knows about the shop when the Website screen hands it no profile: the settings record's city,
// trade and services.

export interface BlogProfile {
  niche?: string;
  primary_city?: string;
  services?: string[];
}

const text = (value: unknown) => (typeof value === 'string' ? value.trim() : '');

/** Service names from texts or `{name}` objects, trimmed, blanks dropped. */
export function serviceNames(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  return value
    .map((entry) => text(entry && typeof entry === 'object' ? (entry as { name?: unknown }).name : entry))
    .filter((name) => name !== '');
}

export function settingsBlogProfile(record: unknown): BlogProfile {
  const settings = record && typeof record === 'object' ? (record as { settings?: unknown }).settings : undefined;
  const values = settings && typeof settings === 'object' ? (settings as Record<string, unknown>) : {};
  return {
    niche: text(values.primary_profession),
    primary_city: text(values.city),
    services: serviceNames(values.services),
  };
}
