'use client';

import { Search } from 'lucide-react';
import { useRouter } from 'next/navigation';
import { useEffect, useRef, useState } from 'react';
import { Modal } from '@/components/ui/modal';
import { api } from '@/lib/api';
import {
  FOCUS_DELAY_MS,
  HINT_TEXT,
  hitSections,
  isPaletteShortcut,
  NOTHING_TEXT,
  QUERY_PAUSE_MS,
  SEARCHING_TEXT,
  sendableQuery,
  type SearchHits,
} from '@/lib/search/palette';

/** Sends the query 200 ms after the last change; a reply overtaken by a newer query or by closing is dropped. */
function useSearch(open: boolean, query: string) {
  const [hits, setHits] = useState<SearchHits | null>(null);
  const [busy, setBusy] = useState(false);
  const ticket = useRef(0);
  useEffect(() => {
    const mine = ++ticket.current;
    const sendable = open ? sendableQuery(query) : null;
    if (sendable === null) {
      setHits(null);
      setBusy(false);
      return;
    }
    const timer = setTimeout(() => {
      setBusy(true);
      api
        .searchWorkspace<SearchHits>(sendable)
        .catch(() => ({}) as SearchHits)
        .then((reply) => {
          if (ticket.current !== mine) return;
          setHits(reply ?? {});
          setBusy(false);
        });
    }, QUERY_PAUSE_MS);
    return () => clearTimeout(timer);
  }, [open, query]);
  return { hits, busy };
}

/** The header's search button and the palette it opens (also with Ctrl+K or Cmd+K). */
export function SearchPalette() {
  const [open, setOpen] = useState(false);
  const [query, setQuery] = useState('');
  const input = useRef<HTMLInputElement>(null);
  const router = useRouter();
  const { hits, busy } = useSearch(open, query);

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (!isPaletteShortcut(event)) return;
      event.preventDefault();
      setOpen((value) => !value);
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, []);

  useEffect(() => {
    if (!open) return;
    setQuery('');
    const timer = setTimeout(() => input.current?.focus(), FOCUS_DELAY_MS);
    return () => clearTimeout(timer);
  }, [open]);

  const choose = (href: string) => {
    setOpen(false);
    router.push(href);
  };

  const sections = hits ? hitSections(hits) : [];
  let body;
  if (sendableQuery(query) === null) body = <p className="text-body text-ruvo-text-secondary">{HINT_TEXT}</p>;
  else if (!hits && busy) body = <p className="text-body text-ruvo-text-secondary">{SEARCHING_TEXT}</p>;
  else if (hits && sections.length === 0) body = <p className="text-body text-ruvo-text-secondary">{NOTHING_TEXT}</p>;
  else {
    body = sections.map((section) => (
      <section key={section.heading} className="flex flex-col gap-1" data-search-section={section.heading}>
        <h3 className="ruvo-eyebrow">{section.heading}</h3>
        <ul className="flex flex-col">
          {section.rows.map((row) => (
            <li key={row.key}>
              <button
                type="button"
                onClick={() => choose(row.href)}
                className="flex w-full flex-col rounded-(--radius-md) px-3 py-2 text-left hover:bg-white/[0.05]"
              >
                <span className="text-body text-ruvo-text">{row.title}</span>
                {row.detail ? <span className="text-label text-ruvo-text-secondary">{row.detail}</span> : null}
              </button>
            </li>
          ))}
        </ul>
      </section>
    ));
  }

  return (
    <>
      <button
        type="button"
        aria-label="Search the workspace"
        onClick={() => setOpen(true)}
        className="flex min-h-10 items-center gap-2 rounded-full border border-ruvo-rule-strong px-3 text-label text-ruvo-text-secondary hover:text-ruvo-text"
      >
        <Search aria-hidden="true" className="size-4" />
        <span className="hidden sm:inline">Search</span>
        <kbd className="hidden rounded border border-ruvo-rule px-1 font-sans text-[11px] sm:inline">⌘K</kbd>
      </button>
      <Modal
        open={open}
        onClose={() => setOpen(false)}
        title={<span className="sr-only">Search conversations, customers, and appointments</span>}
        panelClassName="max-w-xl self-start mt-[10vh]"
      >
        <div className="flex flex-col gap-4" data-search-palette="">
          <input
            ref={input}
            type="search"
            value={query}
            onChange={(event) => setQuery(event.target.value)}
            placeholder="Search names, jobs, conversations…"
            aria-label="Search"
            className="min-h-11 w-full rounded-(--radius-md) border border-ruvo-rule-strong bg-transparent px-3 text-body text-ruvo-text outline-none focus:border-ruvo-brass"
          />
          <div className="flex max-h-[50vh] flex-col gap-4 overflow-y-auto">{body}</div>
        </div>
      </Modal>
    </>
  );
}
