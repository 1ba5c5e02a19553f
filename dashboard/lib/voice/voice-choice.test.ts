import { describe, expect, it } from 'vitest';
import { voicesOf } from './catalogue';
import { personaOf } from './personas';
import {
  canSaveGreeting,
  choiceFromSettings,
  DEFAULT_VOICE_CHOICE,
  ownerPhone,
  shownGreeting,
  voiceSaveBody,
} from './voice-choice';

describe('applying the saved settings', () => {
  it.each([
    [{}, DEFAULT_VOICE_CHOICE],
    [
      { voice_persona: 'WARM', voice_gender: 'Male', natural_voice_enabled: true },
      { persona: 'warm', gender: 'male', voiceId: 'adam', naturalVoice: true },
    ],
    [
      { voice_gender: 'male', voice_id: 'fenrir' },
      { ...DEFAULT_VOICE_CHOICE, gender: 'male', voiceId: 'fenrir' },
    ],
    [{ voice_id: 'nobody' }, DEFAULT_VOICE_CHOICE],
    [{ voice_persona: 'shouty', voice_gender: 'robot' }, DEFAULT_VOICE_CHOICE],
    [{ voice_id: 'michael' }, { ...DEFAULT_VOICE_CHOICE, voiceId: 'michael' }],
  ])('%j gives %j', (settings, choice) => expect(choiceFromSettings(settings)).toEqual(choice));

  it('michael with no gender: the female switch, no female card highlighted, and the delivery save sends both', () => {
    const choice = choiceFromSettings({ voice_id: 'michael' });
    expect(choice.gender).toBe('female');
    expect(voicesOf(choice.gender).some((voice) => voice.id === choice.voiceId)).toBe(false);
    expect(voiceSaveBody({ ...choice, naturalVoice: true })).toEqual({
      voice_gender: 'female',
      voice_id: 'michael',
      natural_voice_enabled: true,
    });
  });
});

describe('the greeting', () => {
  it.each([
    ['the draft first', 'Hi!', { voice_greeting: 'Saved' }, 'Hi!'],
    ['an empty draft stays empty', '', { voice_greeting: 'Saved' }, ''],
    ['the saved text', null, { voice_greeting: 'Saved' }, 'Saved'],
    ['a saved empty text', null, { voice_greeting: '' }, ''],
    ['the persona greeting when nothing is saved', null, { voice_greeting: null }, personaOf('direct').greeting],
  ])('shows %s', (_case, draft, settings, text) => expect(shownGreeting(draft, settings, 'direct')).toBe(text));

  it.each([
    ['no draft, the saved persona', null, { voice_persona: 'Warm' }, 'warm', false],
    ['no draft, Calm when none is saved', null, {}, 'calm', false],
    ['Direct with no saved greeting', null, {}, 'direct', true],
    ['a draft', 'x', { voice_persona: 'calm' }, 'calm', true],
  ] as const)('save enabled: %s', (_case, draft, settings, persona, enabled) =>
    expect(canSaveGreeting(draft, settings, persona)).toBe(enabled),
  );
});

describe('the phone a test call rings', () => {
  it.each([
    [' +1 415 555 0100 ', { owner_alert_phone: '+13035550100' }, '+1 415 555 0100'],
    ['  ', { owner_alert_phone: ' +13035550100 ' }, '+13035550100'],
    [null, { owner_alert_phone: '' }, null],
    [undefined, {}, null],
  ])('%j with %j rings %j', (phone, settings, expected) => expect(ownerPhone(phone, settings)).toBe(expected));
});
