'use client';
// A search box kept in step with the page address: what the box shows at once, what the screen queries with once
// typing has paused, and the address replaced in place with it.
import { useRouter, useSearchParams } from 'next/navigation';
import { useCallback, useEffect, useRef, useState } from 'react';

export interface UrlQuery {
  /** The text in the box. */
  raw: string;
  /** The text the screen queries with. */
  debounced: string;
  setQuery(text: string): void;
}

export function useUrlQuery(name = 'q', delay = 300): UrlQuery {
  const router = useRouter();
  const addressValue = useSearchParams()?.get(name) ?? '';
  const [raw, setRaw] = useState(addressValue);
  const [debounced, setDebounced] = useState(addressValue);
  // The value the address carries by this hook's own doing; any other value came by navigation.
  const written = useRef(addressValue);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);

  const cancel = useCallback(() => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
  }, []);

  useEffect(() => {
    if (addressValue === written.current) return;
    written.current = addressValue;
    cancel();
    setRaw(addressValue);
    setDebounced(addressValue);
  }, [addressValue, cancel]);

  useEffect(() => cancel, [cancel]);

  const setQuery = useCallback(
    (text: string) => {
      setRaw(text);
      cancel();
      timer.current = setTimeout(() => {
        timer.current = null;
        setDebounced(text);
        written.current = text;
        const params = new URLSearchParams(window.location.search);
        if (text) params.set(name, text);
        else params.delete(name);
        const search = params.toString();
        router.replace(`${window.location.pathname}${search ? `?${search}` : ''}${window.location.hash}`, {
          scroll: false,
        });
      }, delay);
    },
    [cancel, delay, name, router],
  );

  return { raw, debounced, setQuery };
}
