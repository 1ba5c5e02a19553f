import { describe, expect, it } from 'vitest';
import { EMPTY_ANSWERS } from './answers';
import { readDraft } from './draft';
import { photosToRead } from './images';
import { reviewSummary } from './review-summary';

const PROFILE = { business_name: 'Summit Plumbing', niche: 'plumbing', primary_city: 'Denver' };
const stored = (value: unknown) => JSON.stringify(value);

describe('reading the stored draft', () => {
  it.each([
    ['nothing stored', null],
    ['unparsable text', '{"version":1'],
    ['another version', stored({ version: 2, stepId: 'vibe', answers: {} })],
    ['an unknown step', stored({ version: 1, stepId: 'colours', answers: {} })],
  ])('starts afresh at the first question from %s', (_name, text) => {
    expect(readDraft(text, PROFILE)).toEqual({
      version: 1,
      stepId: 'identity',
      answers: {
        ...EMPTY_ANSWERS,
        businessName: 'Summit Plumbing',
        trade: 'plumbing',
        primaryCity: 'Denver',
        serviceAreaCities: ['Denver'],
      },
    });
  });

  it('cleans every answer and merges the profile', () => {
    const draft = readDraft(
      stored({
        version: 1,
        stepId: 'pages',
        answers: {
          businessName: 42,
          trade: null,
          serviceAreaCities: [' Aurora ', '', 7],
          vibe: 'loud',
          pages: ['blog', 'faq'],
          cta: 'book',
          logoDataUrl: 'https://x/logo.png',
          photoDataUrls: ['data:a', 'http://b', 'data:c', 'data:d', 'data:e', 'data:f'],
        },
      }),
      PROFILE,
    );
    expect(draft.stepId).toBe('pages');
    expect(draft.answers).toEqual({
      ...EMPTY_ANSWERS,
      businessName: '42',
      trade: 'plumbing',
      primaryCity: 'Denver',
      serviceAreaCities: ['Aurora', '7'],
      pages: ['faq'],
      cta: 'book',
      photoDataUrls: ['data:a', 'data:c', 'data:d', 'data:e'],
    });
  });
});

describe('chosen photos', () => {
  it('reads only the first four and keeps the accepted ones', () => {
    const files = [
      { name: '1', type: 'image/png', size: 1000 },
      { name: '2', type: 'image/jpeg', size: 400_000 },
      { name: '3', type: 'image/png', size: 500_000 },
      { name: '4', type: 'image/png', size: 10 },
      { name: '5', type: 'image/png', size: 10 },
    ];
    expect(photosToRead(files).map((file) => file.name)).toEqual(['1', '2', '4']);
    expect(photosToRead([{ name: 'pdf', type: 'application/pdf', size: 10 }])).toEqual([]);
  });
});

describe('the review summary', () => {
  it('with nothing chosen', () => {
    expect(reviewSummary({ ...EMPTY_ANSWERS }, {})).toEqual([
      { label: 'Shop', value: 'Your shop' },
      { label: 'Area', value: '' },
      { label: 'Feel', value: 'Warm & neighborly' },
      { label: 'Button', value: 'Call us' },
      { label: 'Pages', value: 'Full starter set' },
      { label: 'Photos', value: 'None — that’s fine' },
    ]);
  });

  it('with answers', () => {
    const answers = {
      ...EMPTY_ANSWERS,
      businessName: 'Ace',
      trade: 'plumbing',
      primaryCity: 'Denver',
      serviceAreaCities: ['Denver', 'Aurora'],
      vibe: 'minimal' as const,
      cta: 'book' as const,
      pages: ['faq' as const, 'homepage_hero' as const],
      logoDataUrl: 'data:logo',
      photoDataUrls: ['data:1'],
    };
    expect(reviewSummary(answers, {}).map((row) => row.value)).toEqual([
      expect.stringMatching(/^Ace · /),
      'Denver, Aurora',
      'Clean & simple',
      'Book a visit',
      'Home page, Questions people ask',
      'Logo · 1 photo',
    ]);
  });
});
