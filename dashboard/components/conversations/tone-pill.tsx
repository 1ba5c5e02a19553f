import type { ReactNode } from 'react';
import { cn } from '@/lib/cn';
import type { BadgeTone } from '@/lib/conversations/badges';

const TONES: Readonly<Record<BadgeTone, string>> = {
  ok: 'bg-ruvo-ok/15 text-ruvo-ok',
  info: 'bg-ruvo-info/15 text-ruvo-info',
  brass: 'bg-ruvo-brass-soft text-ruvo-brass',
  warn: 'bg-ruvo-warn/15 text-ruvo-warn',
  crit: 'bg-ruvo-crit/15 text-ruvo-crit',
  neutral: 'bg-ruvo-surface-2 text-ruvo-text-secondary',
  facebook: 'bg-[#1877F2]/15 text-[#1877F2]',
  instagram: 'bg-[#E1306C]/15 text-[#E1306C]',
};

const STRONG: Partial<Readonly<Record<BadgeTone, string>>> = {
  warn: 'bg-ruvo-warn/30 font-semibold',
  crit: 'bg-ruvo-crit/30 font-semibold',
};

export interface TonePillProps {
  tone: BadgeTone;
  strong?: boolean;
  title?: string;
  small?: boolean;
  children?: ReactNode;
}

/** A small rounded label in one of the dashboard's tones. */
export function TonePill({ tone, strong = false, title, small = false, children }: TonePillProps) {
  return (
    <span
      title={title}
      data-tone={tone}
      className={cn(
        'inline-flex shrink-0 items-center gap-1 rounded-full font-medium whitespace-nowrap',
        small ? 'px-2 py-0.5 text-xs' : 'px-2.5 py-1 text-label',
        TONES[tone],
        strong && STRONG[tone],
      )}
    >
      {children}
    </span>
  );
}
