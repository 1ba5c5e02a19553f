'use client';
import { useEffect } from 'react';

/** The document's title while the calling screen is shown; the previous one comes back when it goes. */
export function useDocumentTitle(title: string) {
  useEffect(() => {
    const previous = document.title;
    document.title = title;
    return () => {
      document.title = previous;
    };
  }, [title]);
}
