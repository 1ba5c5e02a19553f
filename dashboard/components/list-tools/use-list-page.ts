'use client';

import { useCallback, useState } from 'react';

interface PageState {
  /** The filter the offset and the selection belong to: a new filter starts again at the top, nothing selected. */
  filter: string;
  offset: number;
  selected: readonly string[];
}

/** The page and the selected rows of a list under `filter` (any text naming it); both reset when it changes. */
export function useListPage(filter: string) {
  const [page, setPage] = useState<PageState>({ filter, offset: 0, selected: [] });
  let current = page;
  if (page.filter !== filter) {
    current = { filter, offset: 0, selected: [] };
    setPage(current);
  }
  const onSelect = useCallback((id: string, on: boolean) => {
    setPage((state) => {
      const without = state.selected.filter((entry) => entry !== id);
      return { ...state, selected: on ? [...without, id] : without };
    });
  }, []);
  const clearSelection = useCallback(() => setPage((state) => ({ ...state, selected: [] })), []);
  const setOffset = useCallback((offset: number) => setPage((state) => ({ ...state, offset })), []);
  return { offset: current.offset, selected: current.selected, onSelect, clearSelection, setOffset };
}
