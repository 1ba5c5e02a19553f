import { describe, expect, it } from 'vitest';
import { blogMissingInputs, blogMissingMessage } from './blog-grounding';

describe('blogMissingInputs', () => {
  it.each([
    ['everything on file', 'Denver', 'plumber', ['Drain cleaning'], []],
    ['"your area" in any case', ' YOUR Area ', 'plumber', ['Drain cleaning'], ['city']],
    ['a generic trade', 'Denver', 'Local Services', ['Drain cleaning'], ['trade']],
    ['only generic or blank services', 'Denver', 'plumber', [' ', 'home service'], ['services']],
    ['nothing at all', '', '', [], ['city', 'trade', 'services']],
    ['services not a list', 'local area', 'hvac', 'Heating', ['city', 'services']],
  ])('%s', (_name, city, trade, services, expected) => {
    expect(blogMissingInputs(city, trade, services)).toEqual(expected);
  });
});

describe('blogMissingMessage', () => {
  const message = (list: string) =>
    `Ruvo needs your ${list} before writing blog drafts. Add them in Settings or the Website builder. We won't invent a local service in your area.`;
  it.each([
    [['city'], 'city'],
    [['city', 'services'], 'city and services'],
    [['city', 'trade', 'services'], 'city, trade, and services'],
    [[], 'city, trade, and services'],
  ])('%j', (missing, list) => {
    expect(blogMissingMessage(missing)).toBe(message(list));
  });
});
