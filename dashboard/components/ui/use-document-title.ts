'use client';
import { useEffect } from 'react';

/**
 * The document's title while the calling screen is shown; the previous one comes back when it goes. The frame
 * writes its own title into the head after the screen has mounted, so a later change is put right again.
 */
export function useDocumentTitle(title: string) {
  useEffect(() => {
    const previous = document.title;
    const apply = () => {
      if (document.title !== title) document.title = title;
    };
    apply();
    const watcher = new MutationObserver(apply);
    watcher.observe(document.head, { childList: true, subtree: true, characterData: true });
    return () => {
      watcher.disconnect();
      document.title = previous;
    };
  }, [title]);
}
