'use client';

import { GlobalError } from '@/components/errors/global-error';

export default function GlobalErrorPage(props: { error: Error & { digest?: string }; reset: () => void }) {
  return <GlobalError {...props} />;
}
