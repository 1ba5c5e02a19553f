import { describe, expect, it } from 'vitest';
import { learningCardState } from './learning-card';
import { inlinePieces, miniMarkdown } from './mini-markdown';
import { digestTiles } from './stats';

describe('the mini-Markdown rule', () => {
  it('reads a heading, a two-item list with a bold number and a paragraph without its tags', () => {
    const body = '### Overnight <i>calls</i>\r\n- **3** calls caught\n*   One booking\nA <b>busy</b> night';
    expect(miniMarkdown(body)).toEqual([
      { kind: 'heading', text: 'Overnight calls' },
      {
        kind: 'list',
        items: [
          [
            { bold: true, text: '3' },
            { bold: false, text: ' calls caught' },
          ],
          [{ bold: false, text: 'One booking' }],
        ],
      },
      { kind: 'paragraph', pieces: [{ bold: false, text: 'A busy night' }] },
    ]);
  });

  it.each([
    ['- a\n\n- b', ['list', 'list']],
    ['- a\nplain\n- b', ['list', 'paragraph', 'list']],
    ['# one\n## two\n###three', ['paragraph', 'paragraph', 'paragraph']],
    ['-not an item', ['paragraph']],
    ['- a\n### h\n- b', ['list', 'heading', 'list']],
  ])('%j makes the blocks %j', (body, kinds) => {
    expect(miniMarkdown(body).map((block) => block.kind)).toEqual(kinds);
  });

  it.each([
    ['<SCRIPT type="x">alert(1)</script>kept', [{ bold: false, text: 'kept' }]],
    [
      '**a** and **b**',
      [
        { bold: true, text: 'a' },
        { bold: false, text: ' and ' },
        { bold: true, text: 'b' },
      ],
    ],
    ['****x', [{ bold: false, text: 'x' }]],
    ['[link](https://x.test) _it_ `code`', [{ bold: false, text: '[link](https://x.test) _it_ `code`' }]],
    ['<img src=x onerror=alert(1)>', []],
  ])('inline %j', (text, pieces) => {
    expect(inlinePieces(text)).toEqual(pieces);
  });
});

describe('the briefing tiles', () => {
  it('keep numbers and texts in order, without synthesized and source', () => {
    expect(digestTiles({ calls: 4, synthesized: true, source: 'model', top_caller: 'Ann Lee', nested: {} })).toEqual([
      { label: 'calls', value: '4' },
      { label: 'top caller', value: 'Ann Lee' },
    ]);
  });

  it.each([[null], [[1, 2]], ['x'], [undefined]])('none for %j', (stats) => {
    expect(digestTiles(stats)).toEqual([]);
  });
});

describe('the weekly learning card', () => {
  it.each([
    [undefined, false, 'loading'],
    [undefined, true, 'unavailable'],
    [{ enabled: false, suggestions: [{ status: 'pending', title: 'x' }] }, false, 'off'],
    [{ enabled: true, suggestions: [{ status: 'accepted', title: 'x' }] }, false, 'quiet'],
    [{ enabled: true }, false, 'quiet'],
  ])('%j (failed %s) is %s', (data, failed, kind) => {
    expect(learningCardState(data, failed).kind).toBe(kind);
  });

  it.each([
    [1, '1 suggestion waiting for you.'],
    [3, '3 suggestions waiting for you.'],
  ])('names the first of %s pending suggestions', (count, waiting) => {
    const suggestions = [
      { status: 'dismissed', title: 'Old' },
      ...Array.from({ length: count }, (_, index) => ({ status: 'pending', title: `Pending ${index + 1}` })),
    ];
    expect(learningCardState({ enabled: true, suggestions }, false)).toEqual({
      kind: 'pending',
      title: 'Pending 1',
      waiting,
    });
  });
});
