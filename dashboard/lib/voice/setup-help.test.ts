import { describe, expect, it } from 'vitest';
import { setupHelpMailto } from './setup-help';

describe('the setup help e-mail', () => {
  it.each([
    ['support@ruvo.ai', null, 'mailto:support@ruvo.ai?subject=Help%20setting%20up%20call%20forwarding'],
    [
      'support@ruvo.ai',
      ' A&B ',
      'mailto:support@ruvo.ai?subject=Help%20setting%20up%20call%20forwarding%20%E2%80%94%20A%26B',
    ],
  ])('%s for %j', (mailbox, business, url) => expect(setupHelpMailto(mailbox, business)).toBe(url));
});
