// What a save of the business profile tells the owner about the list prices the server learned from it.
import type { ToastInput } from '../toasts';
import type { PriceLearningResult } from './types';

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

const countOf = (value: unknown): number | null =>
  typeof value === 'number' && Number.isFinite(value) && value >= 0 ? Math.floor(value) : null;

/** The learned-price count of a save's reply: `entries_added`, else `learned`, else `settings.entries_added`. */
export function readEntriesAdded(reply: unknown): number | null {
  if (!isRecord(reply)) return null;
  let value: unknown = reply.entries_added;
  if (value === undefined) value = reply.learned;
  if (value === undefined && isRecord(reply.settings)) value = reply.settings.entries_added;
  return countOf(value);
}

/** How many services carry a price. */
export function countPricedServices(services: unknown): number {
  if (!Array.isArray(services)) return 0;
  return services.filter((service) => isRecord(service) && countOf(service.price_cents) !== null).length;
}

const ADD_PRICES = 'Add prices on your services, then save again so Ruvo can answer list-price questions.';

export function priceLearningToast(result: PriceLearningResult): ToastInput {
  const { entriesAdded, pricedServiceCount } = result;
  if (entriesAdded === null) {
    return {
      kind: 'info',
      title: 'Saved',
      description:
        'Business profile updated. Ruvo couldn’t confirm price training — try save again or check services have prices.',
    };
  }
  if (entriesAdded > 0) {
    return {
      kind: 'success',
      title: 'Ruvo learned your prices',
      description: `Ruvo learned ${entriesAdded} ${entriesAdded === 1 ? 'list price' : 'list prices'} from your services.`,
    };
  }
  return {
    kind: 'success',
    title: pricedServiceCount > 0 ? 'Prices not yet learned' : 'Saved — nothing new to learn',
    description: ADD_PRICES,
  };
}

/** The line under the services editor about the last training; undefined when it is unknown. */
export function lastTrainLine(entriesAdded: number | null): string | undefined {
  if (entriesAdded === null) return undefined;
  return entriesAdded > 0 ? `Last train: Ruvo learned ${entriesAdded} list prices.` : 'No priced services trained yet.';
}
