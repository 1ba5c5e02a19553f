// How long a text is, as the content area counts it.

/** Words are runs of non-blank characters. */
export function wordCount(text: string): number {
  return text.split(/\s+/).filter((word) => word !== '').length;
}
