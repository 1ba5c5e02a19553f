// What a map pin's popup says, as plain lines. The map writes them as text nodes, never as markup: names and
// addresses come from customers and callers.
import { formatPhone } from '../phone';
import { noShowPercent } from './pins';

export interface PopupLines {
  title: string;
  lines: string[];
}

export interface AppointmentPoint {
  id: string;
  lat?: unknown;
  lng?: unknown;
  customer_name?: string | null;
  service?: string | null;
  address?: string | null;
  starts_at?: string | null;
  status?: string | null;
  no_show_risk?: number | null;
  estimated_value_cents?: number | null;
}

export interface LeadPoint {
  lead_id: string;
  business_name?: string | null;
  city?: string | null;
  phone?: string | null;
  lat?: unknown;
  lng?: unknown;
}

const filled = (value: unknown): value is string => typeof value === 'string' && value.trim() !== '';

/** "Tue 2:30 PM" in the reader's locale; "" for a start that is no time. */
export function popupStart(value: unknown, locale?: string, timeZone?: string): string {
  if (!filled(value)) return '';
  const date = new Date(value);
  if (Number.isNaN(date.getTime())) return '';
  return date.toLocaleString(locale, { weekday: 'short', hour: 'numeric', minute: '2-digit', timeZone });
}

export function appointmentPopup(point: AppointmentPoint, locale?: string, timeZone?: string): PopupLines {
  const title = [point.customer_name, point.service].filter(filled).join(' · ');
  const lines = [point.address ?? '', popupStart(point.starts_at, locale, timeZone)].filter(filled);
  const value = point.estimated_value_cents;
  if (typeof value === 'number' && Number.isFinite(value)) {
    lines.push(`Est. value $${Math.round(value / 100).toLocaleString('en-US')}`);
  }
  const risk = noShowPercent(point.no_show_risk);
  if (risk !== null) lines.push(`No-show risk ${risk}%`);
  return { title, lines };
}

export function leadPopup(point: LeadPoint): PopupLines {
  return {
    title: point.business_name ?? '',
    lines: [point.city ?? '', formatPhone(point.phone ?? '')].filter(filled),
  };
}

/** The popup as DOM nodes: a bold title and a line per fact, all text. */
export function popupNode(content: PopupLines, doc: Document = document): HTMLElement {
  const root = doc.createElement('div');
  root.className = 'ruvo-map-popup';
  const title = doc.createElement('strong');
  title.textContent = content.title;
  root.append(title);
  for (const line of content.lines) {
    const row = doc.createElement('div');
    row.textContent = line;
    root.append(row);
  }
  return root;
}
