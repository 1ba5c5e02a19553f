'use client';

import { useEffect } from 'react';
import { buildClientErrorReport } from '@/lib/errors/reports';
import { currentRoute, reportClientError } from '@/lib/errors/reporter';

/** Reports the page's uncaught errors and unhandled rejections. */
export function ErrorListener() {
  useEffect(() => {
    const onError = (event: ErrorEvent) =>
      reportClientError(buildClientErrorReport(event.error ?? event.message, currentRoute()));
    const onRejection = (event: PromiseRejectionEvent) =>
      reportClientError(buildClientErrorReport(event.reason, currentRoute()));
    window.addEventListener('error', onError);
    window.addEventListener('unhandledrejection', onRejection);
    return () => {
      window.removeEventListener('error', onError);
      window.removeEventListener('unhandledrejection', onRejection);
    };
  }, []);
  return null;
}
