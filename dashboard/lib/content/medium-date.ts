// Dates of reviews and posts in the medium US form ("Dec 16, 2026"); an unreadable time shows nothing.

export function mediumDate(iso: string, timeZone?: string): string {
  if (iso.trim() === '') return '';
  const time = new Date(iso);
  if (Number.isNaN(time.getTime())) return '';
  return time.toLocaleDateString('en-US', { dateStyle: 'medium', timeZone });
}
