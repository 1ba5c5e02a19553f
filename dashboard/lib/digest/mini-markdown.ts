// The only formatting a written briefing gets: third-level headings, flat lists, paragraphs and bold stretches.
// Everything else stays plain text; tags are removed, never interpreted.

export type InlinePiece = { bold: boolean; text: string };

export type MarkdownBlock =
  | { kind: 'heading'; text: string }
  | { kind: 'list'; items: InlinePiece[][] }
  | { kind: 'paragraph'; pieces: InlinePiece[] };

const SCRIPT = /<script\b[^>]*>[\s\S]*?<\/script\s*>/gi;
const TAG = /<[^>]*>/g;

const stripTags = (text: string): string => text.replace(SCRIPT, '').replace(TAG, '');

/** Tags removed, then each shortest stretch between a pair of "**" bold; empty pieces dropped. */
export function inlinePieces(text: string): InlinePiece[] {
  const plain = stripTags(text);
  const pieces: InlinePiece[] = [];
  const bold = /\*\*([\s\S]*?)\*\*/g;
  let at = 0;
  for (let match = bold.exec(plain); match !== null; match = bold.exec(plain)) {
    pieces.push({ bold: false, text: plain.slice(at, match.index) });
    pieces.push({ bold: true, text: match[1] });
    at = match.index + match[0].length;
  }
  pieces.push({ bold: false, text: plain.slice(at) });
  return pieces.filter((piece) => piece.text !== '');
}

const ITEM = /^[-*]\s+/;

export function miniMarkdown(source: string): MarkdownBlock[] {
  const blocks: MarkdownBlock[] = [];
  let list: InlinePiece[][] | null = null;
  for (const raw of source.replace(/\r\n/g, '\n').split('\n')) {
    const line = raw.trim();
    if (line === '') {
      list = null;
    } else if (line.startsWith('### ')) {
      list = null;
      blocks.push({ kind: 'heading', text: stripTags(line.slice(4)).trim() });
    } else if (ITEM.test(line)) {
      if (list === null) {
        list = [];
        blocks.push({ kind: 'list', items: list });
      }
      list.push(inlinePieces(line.replace(ITEM, '')));
    } else {
      list = null;
      blocks.push({ kind: 'paragraph', pieces: inlinePieces(line) });
    }
  }
  return blocks;
}
