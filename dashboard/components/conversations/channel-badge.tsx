import { Camera, Mail, MessageCircle, MessagesSquare, Phone, ThumbsUp, type LucideIcon } from 'lucide-react';
import { channelBadge, type ChannelIcon } from '@/lib/conversations/badges';
import { TonePill } from './tone-pill';

const ICONS: Readonly<Record<ChannelIcon, LucideIcon>> = {
  phone: Phone,
  mail: Mail,
  facebook: ThumbsUp,
  instagram: Camera,
  chat: MessagesSquare,
  bubble: MessageCircle,
};

/** The channel a conversation runs on, as a pill with its icon. */
export function ChannelBadge({ channel, small = false }: { channel: unknown; small?: boolean }) {
  const view = channelBadge(channel);
  const Icon = ICONS[view.icon];
  return (
    <TonePill tone={view.tone} small={small} title={`Channel: ${view.label}`}>
      <Icon aria-hidden="true" className="size-3.5" />
      {view.label}
    </TonePill>
  );
}
