'use client';

import { RouteError } from '@/components/errors/route-error';

export default function Error(props: { error: Error & { digest?: string }; reset: () => void }) {
  return <RouteError {...props} variant="route" />;
}
