import { cn } from '@/lib/cn';

const BARS = [0.45, 0.8, 0.6, 1, 0.5];

/** A decorative level meter whose bars move while `active`. */
export function LevelMeter({ active, className }: { active: boolean; className?: string }) {
  return (
    <span
      aria-hidden="true"
      data-level-meter={active ? 'on' : 'off'}
      className={cn('flex h-4 items-end gap-0.5', className)}
    >
      {BARS.map((height, index) => (
        <span
          key={index}
          style={{ height: `${height * 100}%`, animationDelay: `${index * 120}ms` }}
          className={cn(
            'w-0.5 rounded-full bg-ruvo-brass transition-opacity',
            active ? 'animate-pulse opacity-100' : 'opacity-30',
          )}
        />
      ))}
    </span>
  );
}
