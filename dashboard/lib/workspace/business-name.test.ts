import { describe, expect, it } from 'vitest';
import {
  accountLabel,
  businessNameOrDefault,
  emailInitials,
  isPlaceholderBusinessName,
  pickBusinessName,
} from './business-name';

describe('business name', () => {
  it.each([
    ['', true],
    ['   ', true],
    [' WorkSpace ', true],
    ['RUVO', true],
    ['Your Business', true],
    [null, true],
    ['Acme', false],
    ['Ruvo Plumbing', false],
  ])('%j is a placeholder: %s', (name, expected) => {
    expect(isPlaceholderBusinessName(name)).toBe(expected);
  });

  it.each([
    [[' WorkSpace ', 'RUVO', 'Acme'], 'Acme'],
    [['  Bright Pipes ', 'Acme', 'Other'], 'Bright Pipes'],
    [[null, ' Client Co ', 'Acme'], 'Client Co'],
    [['workspace', 'ruvo', undefined], undefined],
  ] as const)('picks from %j: %j', (sources, expected) => {
    expect(pickBusinessName(sources[0], sources[1], sources[2])).toBe(expected);
  });

  it('falls back to the product name', () => {
    expect(businessNameOrDefault(' WorkSpace ', 'RUVO', '')).toBe('Ruvo');
    expect(businessNameOrDefault(' WorkSpace ', 'RUVO', 'Acme')).toBe('Acme');
  });
});

describe('account label and initials', () => {
  it.each([
    [['  Jane  ', 'jane@x.com', 'n@x.com'], 'Jane'],
    [[' ', ' bob@example.com ', 'n@x.com'], 'bob@example.com'],
    [[null, '', 'alerts@shop.test'], 'alerts@shop.test'],
    [[null, undefined, '  '], 'Owner'],
  ] as const)('label of %j is %j', (sources, expected) => {
    expect(accountLabel(sources[0], sources[1], sources[2])).toBe(expected);
  });

  it.each([
    ['bob@example.com', 'BE'],
    ['jane.doe@x.com', 'JD'],
    ['  ann smith@x.com', 'AS'],
    ['x', 'X'],
    ['', '?'],
    [null, '?'],
    ['@.', '?'],
  ])('initials of %j are %j', (email, expected) => {
    expect(emailInitials(email)).toBe(expected);
  });
});
