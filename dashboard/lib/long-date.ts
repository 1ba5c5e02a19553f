/** A date with weekday, month, day and year written out ("Tuesday, December 15, 2026"); the page's locale by default. */
export const longDate = (date: Date, locale?: string) =>
  date.toLocaleDateString(locale, { weekday: 'long', month: 'long', day: 'numeric', year: 'numeric' });
