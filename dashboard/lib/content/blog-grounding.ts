// What the monthly blog drafts need to know about the shop before anything is written, so that no draft invents a
// local service: a real city, a real trade and at least one real service.

import type { GroundingItem } from './types';

const GENERIC_CITIES = ['your area', 'your city', 'local area'];
const GENERIC_TRADES = ['home service', 'local service', 'local services'];

const folded = (value: unknown) => (typeof value === 'string' ? value.trim().toLowerCase() : '');

export function blogMissingInputs(city: unknown, trade: unknown, services: unknown): GroundingItem[] {
  const missing: GroundingItem[] = [];
  const cityText = folded(city);
  if (cityText === '' || GENERIC_CITIES.includes(cityText)) missing.push('city');
  const tradeText = folded(trade);
  if (tradeText === '' || GENERIC_TRADES.includes(tradeText)) missing.push('trade');
  const names = Array.isArray(services) ? services.map(folded) : [];
  if (!names.some((name) => name !== '' && !GENERIC_TRADES.includes(name))) missing.push('services');
  return missing;
}

function listed(items: readonly string[]): string {
  if (items.length === 1) return items[0];
  if (items.length === 2) return `${items[0]} and ${items[1]}`;
  return `${items.slice(0, -1).join(', ')}, and ${items[items.length - 1]}`;
}

/** The refusal naming what is missing; an empty list names all three. */
export function blogMissingMessage(missing: readonly string[]): string {
  const items = missing.length > 0 ? missing : ['city', 'trade', 'services'];
  return (
    `Ruvo needs your ${listed(items)} before writing blog drafts. Add them in Settings or the Website builder. ` +
    "We won't invent a local service in your area."
  );
}
