// The channel and emotional-state badges shared by the conversation list, the conversation and the live console.
import type { Tone } from './types';

export type ChannelIcon = 'phone' | 'mail' | 'facebook' | 'instagram' | 'chat' | 'bubble';
export type BadgeTone = Tone | 'facebook' | 'instagram';

export interface ChannelBadgeView {
  label: string;
  tone: BadgeTone;
  icon: ChannelIcon;
}

const CHANNELS: Readonly<Record<string, ChannelBadgeView>> = {
  sms: { label: 'SMS', tone: 'info', icon: 'phone' },
  voice: { label: 'Call', tone: 'info', icon: 'phone' },
  email: { label: 'Email', tone: 'brass', icon: 'mail' },
  facebook: { label: 'Facebook', tone: 'facebook', icon: 'facebook' },
  instagram: { label: 'Instagram', tone: 'instagram', icon: 'instagram' },
  web_chat: { label: 'Web chat', tone: 'ok', icon: 'chat' },
  chat: { label: 'Web chat', tone: 'ok', icon: 'chat' },
};

const lowered = (value: unknown) => (typeof value === 'string' ? value.toLowerCase() : '');

/** How a channel value is shown: its label, tone and icon; an unknown one in upper case, an empty one "Channel". */
export function channelBadge(channel: unknown): ChannelBadgeView {
  const key = lowered(channel);
  if (Object.hasOwn(CHANNELS, key)) return CHANNELS[key];
  return { label: key ? String(channel).toUpperCase() : 'Channel', tone: 'neutral', icon: 'bubble' };
}

export interface EmotionBadgeView {
  label: string;
  tone: Tone;
  /** The stronger shade of its tone. */
  strong: boolean;
}

const EMOTIONS: Readonly<Record<string, EmotionBadgeView>> = {
  calm: { label: 'Calm', tone: 'ok', strong: false },
  curious: { label: 'Curious', tone: 'info', strong: false },
  urgent: { label: 'Urgent', tone: 'warn', strong: false },
  frustrated: { label: 'Frustrated', tone: 'warn', strong: true },
  angry: { label: 'Angry', tone: 'crit', strong: false },
  panicking: { label: 'Panicking', tone: 'crit', strong: true },
};

/** How an emotional state is shown; null counts as calm, an unknown value reads "Calm" in a neutral tone. */
export function emotionBadge(state: unknown): EmotionBadgeView {
  const key = state === null || state === undefined ? 'calm' : lowered(state);
  if (Object.hasOwn(EMOTIONS, key)) return EMOTIONS[key];
  return { label: 'Calm', tone: 'neutral', strong: false };
}

/** True when the state is worth a badge in a list row: present and not calm. */
export const showsEmotion = (state: unknown) => state !== null && state !== undefined && lowered(state) !== 'calm';
