import { describe, expect, it } from 'vitest';
import { channelBadge, emotionBadge, showsEmotion } from './badges';

describe('channel badge', () => {
  it.each([
    ['sms', 'SMS', 'info', 'phone'],
    ['SMS', 'SMS', 'info', 'phone'],
    ['voice', 'Call', 'info', 'phone'],
    ['email', 'Email', 'brass', 'mail'],
    ['facebook', 'Facebook', 'facebook', 'facebook'],
    ['Instagram', 'Instagram', 'instagram', 'instagram'],
    ['web_chat', 'Web chat', 'ok', 'chat'],
    ['chat', 'Web chat', 'ok', 'chat'],
    ['whatsApp', 'WHATSAPP', 'neutral', 'bubble'],
    ['constructor', 'CONSTRUCTOR', 'neutral', 'bubble'],
    ['', 'Channel', 'neutral', 'bubble'],
    [null, 'Channel', 'neutral', 'bubble'],
  ])('%j reads %j in the %s tone', (channel, label, tone, icon) =>
    expect(channelBadge(channel)).toEqual({ label, tone, icon }),
  );
});

describe('emotion badge', () => {
  it.each([
    ['calm', 'Calm', 'ok', false],
    [null, 'Calm', 'ok', false],
    ['Curious', 'Curious', 'info', false],
    ['urgent', 'Urgent', 'warn', false],
    ['frustrated', 'Frustrated', 'warn', true],
    ['angry', 'Angry', 'crit', false],
    ['PANICKING', 'Panicking', 'crit', true],
    ['bored', 'Calm', 'neutral', false],
    ['', 'Calm', 'neutral', false],
  ])('%j reads %j', (state, label, tone, strong) => expect(emotionBadge(state)).toEqual({ label, tone, strong }));

  it.each([
    [null, false],
    ['calm', false],
    ['Calm', false],
    ['angry', true],
  ])('%j is shown in a row: %s', (state, shown) => expect(showsEmotion(state)).toBe(shown));
});
