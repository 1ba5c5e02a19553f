import { describe, expect, it } from 'vitest';
import { mailtoLink } from './mail-link';

describe('mail links', () => {
  it.each([
    ['support@ruvo.ai', undefined, 'mailto:support@ruvo.ai'],
    [
      ' support@ruvo.ai ',
      'White-label branding setup',
      'mailto:support@ruvo.ai?subject=White-label%20branding%20setup',
    ],
    ['a?b@x.test', 'x&y', 'mailto:a%3Fb@x.test?subject=x%26y'],
  ])('%j with subject %j is %s', (address, subject, href) => {
    expect(mailtoLink(address, subject)).toBe(href);
  });
});
