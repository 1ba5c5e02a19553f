'use client';

import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { LazyMotion } from 'motion/react';
import { useState, type ReactNode } from 'react';
import { SWRConfig, type SWRConfiguration } from 'swr';
import { ToastProvider } from '@/components/ui/toast';
import { UpdateBanner } from '@/components/desktop/update-banner';
import { apiFetch } from '@/lib/api';
import { DeepLinkListener } from './deep-link-listener';
import { ErrorBoundary } from './error-boundary';
import { ErrorListener } from './error-listener';

// The animation features load after the first paint, which keeps them out of every page's first-load script.
const loadMotionFeatures = () => import('../motion-features').then((module) => module.default);

const KEYED_FETCH: SWRConfiguration = {
  fetcher: (key: string) => apiFetch(key),
  revalidateOnFocus: false,
  dedupingInterval: 2_000,
  errorRetryCount: 3,
};

const newQueryClient = () =>
  new QueryClient({ defaultOptions: { queries: { staleTime: 30_000, refetchOnWindowFocus: false, retry: 2 } } });

/** The UI kit's own providers: animation features and the toast host. */
export function UiProviders({ children }: { children?: ReactNode }) {
  return (
    <LazyMotion features={loadMotionFeatures} strict>
      <ToastProvider>{children}</ToastProvider>
    </LazyMotion>
  );
}

/** What every page runs inside. */
export function Providers({ children }: { children?: ReactNode }) {
  const [queryClient] = useState(newQueryClient);
  return (
    <UiProviders>
      <QueryClientProvider client={queryClient}>
        <SWRConfig value={KEYED_FETCH}>
          <ErrorListener />
          <DeepLinkListener />
          <UpdateBanner />
          <ErrorBoundary>{children}</ErrorBoundary>
        </SWRConfig>
      </QueryClientProvider>
    </UiProviders>
  );
}
