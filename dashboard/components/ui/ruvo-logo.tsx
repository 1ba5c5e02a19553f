import { useId } from 'react';
import { cn } from '@/lib/cn';

export interface RuvoLogoProps {
  size?: number;
  showWord?: boolean;
  className?: string;
}

/** The application's mark (the icon's diamonds), optionally followed by the word. */
export function RuvoLogo({ size = 28, showWord = false, className }: RuvoLogoProps) {
  const gradient = `ruvo-logo-${useId().replace(/:/g, '')}`;
  return (
    <span className={cn('inline-flex items-center gap-2', className)}>
      <svg width={size} height={size} viewBox="0 0 32 32" role="img" aria-label="Ruvo">
        <defs>
          <linearGradient id={gradient} x1="0" y1="0" x2="1" y2="1">
            <stop offset="0" stopColor="#6366F1" />
            <stop offset="1" stopColor="#10B981" />
          </linearGradient>
        </defs>
        <path d="M16 2 29 16 16 30 3 16Z" fill={`url(#${gradient})`} opacity={0.95} />
        <path d="M16 9 23 16 16 23 9 16Z" fill="#FFFFFF" opacity={0.92} />
      </svg>
      {showWord ? (
        <span aria-hidden="true" className="ruvo-display text-heading text-ruvo-text">
          Ruvo
        </span>
      ) : null}
    </span>
  );
}
