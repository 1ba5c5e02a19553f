// The colours and shape of map pins.

export const PIN_COLOURS = {
  confirmed: '#34d399',
  mayNotShow: '#fcd34d',
  highRisk: '#fb7185',
  lead: '#c4a574',
} as const;

export const MAP_BACKGROUND = '#0b1220';

/** Red for a high no-show risk or a cancelled appointment, amber for a middling risk, else green. */
export function appointmentPinColour(point: { no_show_risk?: unknown; status?: unknown }): string {
  const risk = typeof point.no_show_risk === 'number' && Number.isFinite(point.no_show_risk) ? point.no_show_risk : 0;
  if (risk >= 0.7 || point.status === 'cancelled') return PIN_COLOURS.highRisk;
  if (risk >= 0.4) return PIN_COLOURS.mayNotShow;
  return PIN_COLOURS.confirmed;
}

export const PIN_SIZE: [number, number] = [28, 36];
export const PIN_ANCHOR: [number, number] = [14, 36];

/** The pin's own markup: a 28 px circle over a downward triangle. Only a colour of ours goes into it. */
export function pinMarkup(colour: string): string {
  const safe = /^#[0-9a-f]{6}$/i.test(colour) ? colour : PIN_COLOURS.confirmed;
  return (
    `<span style="position:relative;display:block;width:28px;height:36px;filter:drop-shadow(0 2px 3px rgba(0,0,0,.45))">` +
    `<span style="position:absolute;left:0;top:0;width:28px;height:28px;border-radius:50%;background:${safe};box-shadow:0 0 0 2px rgba(255,255,255,.25)"></span>` +
    `<span style="position:absolute;left:6px;top:26px;width:0;height:0;border-left:8px solid transparent;border-right:8px solid transparent;border-top:10px solid ${safe}"></span>` +
    `</span>`
  );
}

/** The rounded no-show percentage a popup names, when the risk is at least 0.4. */
export function noShowPercent(risk: unknown): number | null {
  return typeof risk === 'number' && Number.isFinite(risk) && risk >= 0.4 ? Math.round(risk * 100) : null;
}
