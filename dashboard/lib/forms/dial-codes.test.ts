import { describe, expect, it } from 'vitest';
import { buildDialCode, speakDialCode } from './dial-codes';

describe('dial codes', () => {
  it.each([
    ['**21*<number>#', '(303) 555-0100', 'Star star 21, then (303) 555-0100, then pound'],
    ['##21#', '(303) 555-0100', 'Pound pound 21 pound'],
    ['*72 + number', '(303) 555-0100', 'Star 72, then (303) 555-0100'],
    ['*72+Number', '', 'Star 72, then your Ruvo number'],
    ['*73', '(303) 555-0100', 'Star 73'],
    ['**61*<number>#', ' ', 'Star star 61, then your Ruvo number, then pound'],
  ])('speaks %j with %j as %j', (code, number, spoken) => expect(speakDialCode(code, number)).toBe(spoken));

  it.each([
    ['**21', '(303) 555-0100', '**21*3035550100#'],
    ['**21', '555-0100', ''],
  ])('builds %j for %j as %j', (prefix, number, code) => expect(buildDialCode(prefix, number)).toBe(code));
});
