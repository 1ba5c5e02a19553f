import type { Metadata, Viewport } from 'next';
import type { ReactNode } from 'react';
import { Providers } from '@/components/providers';
import { DEFAULT_PAGE_META } from '@/lib/page-meta';
// The font faces are the root's own style sheet; the theme and utilities come with the frame layout (main sheet).
import './fonts.css';

export const metadata: Metadata = {
  title: DEFAULT_PAGE_META.title,
  description: DEFAULT_PAGE_META.description,
  applicationName: 'Ruvo',
  manifest: '/manifest.json',
  formatDetection: { telephone: false },
  appleWebApp: { capable: true, title: 'Ruvo', statusBarStyle: 'black-translucent' },
};

export const viewport: Viewport = {
  // One text in the order the document must carry; the separate fields would be written in the framework's order.
  width: 'device-width, initial-scale=1, maximum-scale=1, viewport-fit=cover, user-scalable=no',
  initialScale: undefined,
  themeColor: '#0A0F1E',
};

export default function RootLayout({ children }: { children: ReactNode }) {
  return (
    <html lang="en" className="ruvo-font-sans ruvo-font-mono ruvo-font-serif">
      <body className="min-h-dvh antialiased">
        <Providers>{children}</Providers>
      </body>
    </html>
  );
}
