// The topics the monthly drafts walk through, in order, built only from what the shop has on file.

import type { BackendContext } from '../../context';
import { localDate, type ShopFacts } from './shop';

/** The season of a month (1 to 12) in the northern hemisphere. */
export function seasonOf(month: number): 'winter' | 'spring' | 'summer' | 'fall' {
  if (month === 12 || month <= 2) return 'winter';
  if (month <= 5) return 'spring';
  if (month <= 8) return 'summer';
  return 'fall';
}

export function monthlyCandidates(context: BackendContext, shop: ShopFacts): string[] {
  const services = shop.services.map((service) => service.toLowerCase());
  const city = shop.city;
  const trade = shop.profession.toLowerCase();
  const season = seasonOf(Number(localDate(context).slice(5, 7)));
  const [first, ...others] = services;
  return [
    ...(first === undefined ? [] : [`${first} in ${city}`]),
    `${season} ${trade} tips for ${city} homeowners`,
    ...others.map((service) => `${service} in ${city}`),
    `what to look for in a ${trade} company in ${city}`,
  ];
}
