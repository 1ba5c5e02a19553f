import { Star } from 'lucide-react';

/** Five stars, the first `filled` of them in the colour. */
export function Stars({ filled, colour, size = 'size-4' }: { filled: number; colour: string; size?: string }) {
  return (
    <span className="inline-flex items-center gap-0.5" aria-label={`${filled} of 5 stars`} role="img">
      {[1, 2, 3, 4, 5].map((n) => (
        <Star
          key={n}
          aria-hidden="true"
          className={size}
          style={n <= filled ? { color: colour, fill: colour } : { color: colour, opacity: 0.35 }}
        />
      ))}
    </span>
  );
}
