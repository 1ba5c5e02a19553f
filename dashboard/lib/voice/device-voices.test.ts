import { describe, expect, it } from 'vitest';
import { voiceForPersona, type DeviceVoice } from './device-voices';

const v = (name: string, lang: string, extra: Partial<DeviceVoice> = {}): DeviceVoice => ({
  name,
  lang,
  localService: true,
  default: false,
  ...extra,
});

describe('the device voice for a style', () => {
  it.each<[string, DeviceVoice[], string | null]>([
    ['no voices', [], null],
    [
      'the earlier preferred name wins',
      [v('Microsoft Jenny', 'en-US'), v('Microsoft Aria', 'en-US')],
      'Microsoft Aria',
    ],
    ['a preferred name beats quality words', [v('Neural Bob', 'en-US'), v('Samantha', 'en-US')], 'Samantha'],
    ['quality words count', [v('Bob', 'en-US'), v('Bob Enhanced', 'en-US')], 'Bob Enhanced'],
    ['en-US over en-GB', [v('Bob', 'en-GB'), v('Rob', 'en-US')], 'Rob'],
    ['en-GB over other English', [v('Bob', 'en-AU'), v('Rob', 'en-GB')], 'Rob'],
    ['a voice that is not local gains', [v('Bob', 'en-AU'), v('Rob', 'en-AU', { localService: false })], 'Rob'],
    ['the default voice gains', [v('Bob', 'en-AU'), v('Rob', 'en-AU', { default: true })], 'Rob'],
    ['English only while there is any', [v('Aria', 'de-DE'), v('Bob', 'en-AU')], 'Bob'],
    ['all voices when none is English', [v('Hans', 'de-DE'), v('Aria', 'fr-FR')], 'Aria'],
    ['the first when nothing scores', [v('Hans', 'de-DE'), v('Pierre', 'fr-FR')], 'Hans'],
    ['the earlier on a tie', [v('Bob', 'en-US'), v('Rob', 'en-US')], 'Bob'],
    ['language case does not matter', [v('Bob', 'EN-gb'), v('Rob', 'fr')], 'Bob'],
  ])('calm: %s', (_case, voices, name) => expect(voiceForPersona(voices, 'calm')?.name ?? null).toBe(name));

  it('uses each style its own names', () => {
    const voices = [v('Samantha', 'en-US'), v('Daniel', 'en-GB')];
    expect(voiceForPersona(voices, 'calm')?.name).toBe('Samantha');
    expect(voiceForPersona(voices, 'direct')?.name).toBe('Daniel');
  });
});
