// Where a search text occurs in a row's text. Lower-casing can change a text's length ("İ" becomes two code units),
// so the text is compared character by character and cut at its own characters, never at positions of its
// lower-cased copy. The query is compared as text, never turned into a pattern.

export interface MatchSegment {
  text: string;
  match: boolean;
}

/** Length, in characters from `start`, of a case-insensitive occurrence of `lowered` there; 0 when none starts there. */
function matchLength(chars: readonly string[], start: number, lowered: string): number {
  let folded = '';
  for (let end = start; end < chars.length; end += 1) {
    folded += chars[end].toLowerCase();
    if (folded.length >= lowered.length) return folded === lowered ? end - start + 1 : 0;
    if (!lowered.startsWith(folded)) return 0;
  }
  return 0;
}

/** The text in pieces, every case-insensitive occurrence of `query` (left to right, no overlap) marked. */
export function matchSegments(text: string, query: string): MatchSegment[] {
  if (!text) return [];
  const lowered = query.toLowerCase();
  if (!lowered) return [{ text, match: false }];
  const chars = Array.from(text);
  const segments: MatchSegment[] = [];
  let plain = '';
  let at = 0;
  while (at < chars.length) {
    const length = matchLength(chars, at, lowered);
    if (length === 0) {
      plain += chars[at];
      at += 1;
      continue;
    }
    if (plain) segments.push({ text: plain, match: false });
    plain = '';
    segments.push({ text: chars.slice(at, at + length).join(''), match: true });
    at += length;
  }
  if (plain) segments.push({ text: plain, match: false });
  return segments;
}
