import { describe, expect, it } from 'vitest';
import { createAlertStreamParser } from './stream-parser';

const event = (cursor: unknown, title: unknown = `t${cursor}`) => JSON.stringify({ cursor, title });

describe('the alert stream parser', () => {
  it.each<[string, string[], unknown[]]>([
    ['one block per blank line', [`data: ${event(1)}\n\ndata: ${event(2)}\n\n`], [1, 2]],
    ['a block split across chunks', [`data: {"cursor": 3,`, ` "title": "x"}\n`, `\n`], [3]],
    ['CRLF line endings', [`data: ${event(4)}\r\n\r\ndata: ${event(5)}\r\n\r\n`], [4, 5]],
    ['CRLF split between its CR and LF', [`data: ${event(6)}\r\n\r`, `\n`], [6]],
    ['CR line endings', [`data: ${event(7)}\r\rdata: ${event(8)}\r\r`, ':keep-alive\n\n'], [7, 8]],
    ['event names, ids and comments around the data', [`: hi\nevent: alert\nid: 9\ndata: ${event(9)}\n\n`], [9]],
    ['a block without data lines', ['event: ping\n\n'], []],
    ['unparsable JSON', ['data: {nope\n\n'], []],
    ['a text cursor', [`data: ${event('10')}\n\n`], []],
    ['no title', [`data: ${JSON.stringify({ cursor: 11 })}\n\n`], []],
    ['an empty title', [`data: ${event(12, '  ')}\n\n`], []],
  ])('%s', (_name, chunks, cursors) => {
    const parser = createAlertStreamParser();
    const events = chunks.flatMap((chunk) => parser.push(chunk));
    expect(events.map((e) => e.cursor)).toEqual(cursors);
  });

  it('joins two data lines with a line feed', () => {
    const parser = createAlertStreamParser();
    const [parsed] = parser.push('data: {"cursor": 1, "title": "a",\ndata:   "body": "b"}\n\n');
    expect(parsed).toMatchObject({ cursor: 1, title: 'a', body: 'b' });
    expect(createAlertStreamParser().push('data: "x\ndata: y"\n\n')).toEqual([]);
  });

  it('keeps an unfinished block until it completes, and drops one past the cap', () => {
    const parser = createAlertStreamParser(64);
    expect(parser.push(`data: ${event(1)}`)).toEqual([]);
    expect(parser.pending()).toBe(`data: ${event(1)}`);
    parser.push('x'.repeat(100));
    expect(parser.pending()).toBe('');
    expect(parser.push(`\n\ndata: ${event(2)}\n\n`).map((e) => e.cursor)).toEqual([2]);
  });
});
