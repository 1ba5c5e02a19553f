import type { ReactNode } from 'react';
import '../globals.css';

// Every route sits in this group so that the main style sheet (theme tokens, shared classes, utilities) is a file
// of its own, after the font faces of the root layout.
export default function FrameLayout({ children }: { children: ReactNode }) {
  return children;
}
