import { describe, expect, it } from 'vitest';
import { blogMissingInputs, blogMissingMessage, sectionMissingInputs } from './grounding';

describe('blogMissingInputs', () => {
  it.each([
    ['placeholders everywhere', 'Your City', 'home service', ['home service', ' '], ['city', 'trade', 'services']],
    ['only the city', ' YOUR AREA ', 'Plumbing', ['Drain cleaning'], ['city']],
    ['city and services', '', 'Plumbing', ['Local Services'], ['city', 'services']],
    ['nothing', 'Denver', 'Plumbing', ['Drain cleaning'], []],
    ['a missing trade', 'Denver', undefined, ['Drain cleaning'], ['trade']],
  ])('%s', (_name, city, trade, services, missing) => {
    expect(blogMissingInputs(city, trade, services)).toEqual(missing);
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

describe('sectionMissingInputs', () => {
  const complete = { primary_city: 'Denver', niche: 'Plumbing', services: ['Drains'] };
  it.each([
    ['the profile gaps win', { primary_city: '', niche: 'Plumbing', services: ['Drains'] }, ['trade'], ['city']],
    ['the server list when the profile is complete', complete, ['services', 'logo', 'city'], ['city', 'services']],
    ['a broken server list', complete, 'city', []],
  ])('%s', (_name, profile, server, missing) => {
    expect(sectionMissingInputs(profile, server)).toEqual(missing);
  });
});
