// The sales playbook's settings: its style, the good/better/best packages as the form holds them, and the
// financing line.
import type { WorkspaceSettings } from './types';

export type SalesStyle = 'gentle' | 'balanced' | 'assertive';
export type SalesTier = 'good' | 'better' | 'best';

export const SALES_STYLES: readonly { value: SalesStyle; label: string }[] = [
  { value: 'gentle', label: 'Gentle' },
  { value: 'balanced', label: 'Balanced' },
  { value: 'assertive', label: 'Assertive' },
];

export const SALES_TIERS: readonly SalesTier[] = ['good', 'better', 'best'];

export interface SalesOffer {
  tier: SalesTier;
  label: string;
  price_cents?: number;
}

/** One row of the form: the label and the price in dollars as typed. */
export interface OfferRow {
  tier: SalesTier;
  label: string;
  price: string;
}

export interface SalesForm {
  enabled: boolean;
  style: SalesStyle;
  rows: OfferRow[];
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

export function readSalesStyle(value: unknown): SalesStyle {
  return SALES_STYLES.some((style) => style.value === value) ? (value as SalesStyle) : 'balanced';
}

/** One row per tier from the stored offers: other tiers are ignored, a later entry of a tier wins. */
export function readOfferRows(offers: unknown): OfferRow[] {
  const byTier = new Map<SalesTier, Record<string, unknown>>();
  if (Array.isArray(offers)) {
    for (const offer of offers) {
      if (isRecord(offer) && SALES_TIERS.includes(offer.tier as SalesTier)) byTier.set(offer.tier as SalesTier, offer);
    }
  }
  return SALES_TIERS.map((tier) => {
    const offer = byTier.get(tier);
    const cents = offer?.price_cents;
    return {
      tier,
      label: typeof offer?.label === 'string' ? offer.label : '',
      price: typeof cents === 'number' && Number.isFinite(cents) ? (cents / 100).toFixed(2) : '',
    };
  });
}

export function readSalesForm(settings: WorkspaceSettings | undefined): SalesForm {
  return {
    enabled: settings?.sales_psychology_enabled === true,
    style: readSalesStyle(settings?.sales_style),
    rows: readOfferRows(settings?.sales_offers),
  };
}

/** A typed dollar price in cents: one leading "$" allowed, a finite number ≥ 0, else undefined. */
export function priceCentsOf(text: string): number | undefined {
  const trimmed = text.trim().replace(/^\$/, '').trim();
  if (trimmed === '') return undefined;
  const dollars = Number(trimmed);
  if (!Number.isFinite(dollars) || dollars < 0) return undefined;
  return Math.round(dollars * 100);
}

/** The rows with a label, each with its price when the typed price is one. */
export function offersOf(rows: readonly OfferRow[]): SalesOffer[] {
  return rows.flatMap((row) => {
    const label = row.label.trim();
    if (label === '') return [];
    const cents = priceCentsOf(row.price);
    return [{ tier: row.tier, label, ...(cents === undefined ? {} : { price_cents: cents }) }];
  });
}

export function salesBody(form: SalesForm): WorkspaceSettings {
  return { sales_psychology_enabled: form.enabled, sales_style: form.style, sales_offers: offersOf(form.rows) };
}

export function salesSavedToast(enabled: boolean) {
  return {
    kind: 'success' as const,
    title: 'Sales settings saved',
    description: enabled
      ? 'Ruvo will use this playbook. Ethics rules stay on either way.'
      : 'Playbook stays off. Ethics rules still block fake scarcity and invented prices.',
  };
}

const filled = (value: unknown) => typeof value === 'string' && value.trim() !== '';

export function financingLine(settings: WorkspaceSettings | undefined): string {
  return filled(settings?.financing_provider) && filled(settings?.financing_application_url)
    ? 'Financing: Ruvo may mention the provider and link you already saved. It will not invent loan terms.'
    : 'Financing stays silent until you save a provider and application URL on the existing financing fields. Ruvo does not underwrite loans.';
}
