import { describe, expect, it } from 'vitest';
import { matchSegments } from './highlight';

const m = (text: string) => ({ text, match: true });
const p = (text: string) => ({ text, match: false });

describe('match segments', () => {
  it.each([
    ['Anchor and band', 'an', [m('An'), p('chor '), m('an'), p('d b'), m('an'), p('d')]],
    ['Anchor', '', [p('Anchor')]],
    ['', 'an', []],
    ['aaa', 'aa', [m('aa'), p('a')]],
    ['İİa', 'a', [p('İİ'), m('a')]],
    ['İstanbul', 'stan', [p('İ'), m('stan'), p('bul')]],
    ['call (555)', '(', [p('call '), m('('), p('555)')]],
    ['a.b', '.', [p('a'), m('.'), p('b')]],
    ['Plumbing', 'PLUMB', [m('Plumb'), p('ing')]],
    ['no match', 'xyz', [p('no match')]],
  ])('%j with %j', (text, query, segments) => expect(matchSegments(text, query)).toEqual(segments));
});
