import { readFileSync } from 'node:fs';
import path from 'node:path';
import { describe, expect, it } from 'vitest';
import { personaOf, SAMPLE_PHRASES } from './personas';
import {
  FALLBACK_CLIP,
  matchStudioClip,
  normaliseSpeech,
  STUDIO_CLIPS,
  studioClipFor,
  type StudioClip,
} from './studio-clips';

const file = (src: string) => src.split('/').at(-1);

describe('studio clip matching', () => {
  it.each([
    ['the calm greeting exactly', personaOf('calm').greeting, 'persona-calm.mp3'],
    [
      'the calm greeting in another case and spacing',
      `  ${personaOf('calm').greeting.toUpperCase()}  `,
      'persona-calm.mp3',
    ],
    [
      '"page the on-call tech" inside a longer text',
      'Hold on, I will page the on-call tech for you.',
      'sample-emergency.mp3',
    ],
    ['"you\'ve reached the shop" by its trigger', "Thanks, you've reached the shop of Dave.", 'persona-calm.mp3'],
    ['"you\'ve got the right number" by its trigger', "Yes, you've got the right number!", 'persona-warm.mp3'],
    ['the business name of the demo call', 'Calling on behalf of Bright Pipes Plumbing today', 'l1-ruvo.mp3'],
    ['the technician of the demo call', 'Marcus available tomorrow?', 'l5-ruvo.mp3'],
    ['most words of a sample', 'Happy to help, a few quick details and is now a good time', 'sample-quote.mp3'],
  ])('%s plays %s', (_case, text, clip) => expect(file(matchStudioClip(text)!.src)).toBe(clip));

  it.each([[''], ['   '], ['— ! ?']])('%j matches nothing', (text) => expect(matchStudioClip(text)).toBeNull());

  it('gives the generic greeting for a text close to no clip', () => {
    const text = 'Your invoice total is forty dollars';
    expect(matchStudioClip(text)).toBeNull();
    expect(studioClipFor(text)).toBe(FALLBACK_CLIP);
    expect(file(FALLBACK_CLIP.src)).toBe('ruvo-greeting-generic.mp3');
  });

  const twenty = 'a b c d e f g h i j k l m n o p q r s t';
  const table: StudioClip[] = [
    { src: 'first.mp3', text: 'unrelated words only', triggers: [] },
    { src: 'twenty.mp3', text: twenty, triggers: [] },
  ];
  it.each([
    ['9 of 20 words (exactly the threshold)', 'a b c d e f g h i u1 u2 u3 u4 u5 u6 u7 u8 u9 u10 u11', 'twenty.mp3'],
    ['8 of 20 words (below it)', 'a b c d e f g h u1 u2 u3 u4 u5 u6 u7 u8 u9 u10 u11 u12', null],
  ])('word overlap: %s', (_case, text, clip) => expect(matchStudioClip(text, table)?.src ?? null).toBe(clip));

  it('keeps the earlier clip on a tie', () => {
    const tied: StudioClip[] = [
      { src: 'one.mp3', text: 'alpha beta', triggers: [] },
      { src: 'two.mp3', text: 'alpha beta', triggers: [] },
    ];
    expect(matchStudioClip('beta alpha', tied)?.src).toBe('one.mp3');
  });

  it('normalises to lower-case letters, digits and single spaces', () => {
    expect(normaliseSpeech("  You've  GOT 2—4   o'clock! ")).toBe('you ve got 2 4 o clock');
  });

  it('finds each clip by its own text', () => {
    for (const clip of STUDIO_CLIPS) expect(matchStudioClip(clip.text)).toBe(clip);
  });

  it('has a clip for every persona greeting and sample phrase', () => {
    const texts = STUDIO_CLIPS.map((clip) => clip.text);
    for (const phrase of SAMPLE_PHRASES) expect(texts).toContain(phrase.text);
  });
});

describe('the studio recordings', () => {
  const lines = new Map(
    readFileSync(path.resolve(__dirname, '../../../tools/media/voice-lines.tsv'), 'utf8')
      .split('\n')
      .filter((line) => line && !line.startsWith('#'))
      .map((line) => {
        const cells = line.split('\t');
        return [cells[0], cells.at(-1)!] as const;
      }),
  );

  it.each(STUDIO_CLIPS.map((clip) => [file(clip.src)!, clip.text]))('%s says its text', (name, text) => {
    expect(lines.get(name.replace(/\.mp3$/, ''))).toBe(text);
  });
});
