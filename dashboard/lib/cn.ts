import { clsx, type ClassValue } from 'clsx';
import { extendTailwindMerge } from 'tailwind-merge';

// The theme's own type scale (text-label … text-hero) must count as font sizes, or a later text colour would
// knock out an earlier size (and the other way round).
const merge = extendTailwindMerge({
  extend: {
    theme: {
      text: ['label', 'body', 'heading', 'large', 'hero'],
      ease: ['snap', 'editorial'],
    },
  },
});

/** Joins class names, conditional maps and lists; a later utility wins over an earlier conflicting one. */
export function cn(...inputs: ClassValue[]): string {
  return merge(clsx(inputs));
}
