'use client';

import { useEffect, useId, useRef, useState, type KeyboardEvent } from 'react';
import { cn } from '@/lib/cn';
import { deployment } from '@/lib/deployment';
import {
  geocodeBase,
  geocodeFailure,
  geocodeUrl,
  MIN_QUERY_LENGTH,
  moveHighlight,
  parseGeocodeReply,
  SEARCH_DELAY_MS,
  SEARCH_MESSAGES,
  suggestionKey,
  type AddressSuggestion,
} from '@/lib/forms/geocode';

// Answers already seen on this page load, by the lower-cased trimmed text.
const answered = new Map<string, AddressSuggestion[]>();

async function searchAddresses(query: string, countryCodes: string, signal: AbortSignal) {
  const base = geocodeBase(deployment.api_base, deployment.public_api_host);
  const reply = await fetch(geocodeUrl(base, query, countryCodes), {
    headers: { Accept: 'application/json' },
    cache: 'no-store',
    credentials: 'omit',
    signal,
  });
  const body: unknown = await reply.json().catch(() => null);
  if (!reply.ok) throw geocodeFailure(reply.status, body);
  return parseGeocodeReply(body);
}

const isAbort = (error: unknown) => error instanceof DOMException && error.name === 'AbortError';

/** A text field that suggests addresses as the owner types; the typed text stays usable whatever the search does. */
export function AddressAutocomplete({
  value,
  onChange,
  onSelect,
  placeholder = 'Start typing an address…',
  id,
  disabled,
  countryCodes = 'us',
  className,
  'aria-label': ariaLabel,
}: {
  value: string;
  onChange: (value: string) => void;
  onSelect?: (suggestion: AddressSuggestion) => void;
  placeholder?: string;
  id?: string;
  disabled?: boolean;
  countryCodes?: string;
  className?: string;
  'aria-label'?: string;
}) {
  const ownId = useId();
  const inputId = id ?? `${ownId}-address`;
  const listId = `${inputId}-suggestions`;
  const [suggestions, setSuggestions] = useState<AddressSuggestion[]>([]);
  const [open, setOpen] = useState(false);
  const [highlight, setHighlight] = useState(-1);
  const [loading, setLoading] = useState(false);
  const [message, setMessage] = useState<string | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const inFlight = useRef<AbortController | null>(null);
  const box = useRef<HTMLDivElement>(null);

  const cancelTimer = () => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
  };
  const cancelRequest = () => {
    inFlight.current?.abort();
    inFlight.current = null;
    setLoading(false);
  };

  useEffect(
    () => () => {
      cancelTimer();
      inFlight.current?.abort();
    },
    [],
  );

  // A press outside the field and its list closes the list.
  useEffect(() => {
    if (!open) return;
    const onPress = (event: PointerEvent) => {
      if (box.current && !box.current.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('pointerdown', onPress);
    return () => document.removeEventListener('pointerdown', onPress);
  }, [open]);

  const show = (list: AddressSuggestion[]) => {
    setSuggestions(list);
    setHighlight(-1);
    setMessage(list.length === 0 ? SEARCH_MESSAGES.none : null);
    setOpen(true);
  };

  const search = async (query: string) => {
    const key = suggestionKey(query);
    const known = answered.get(key);
    if (known) {
      cancelRequest();
      show(known);
      return;
    }
    inFlight.current?.abort();
    const controller = new AbortController();
    inFlight.current = controller;
    setLoading(true);
    setMessage(null);
    setOpen(true);
    try {
      const list = await searchAddresses(query, countryCodes, controller.signal);
      if (inFlight.current !== controller) return;
      answered.set(key, list);
      show(list);
    } catch (error) {
      if (isAbort(error) || inFlight.current !== controller) return;
      console.error('AddressAutocomplete search failed:', error);
      setSuggestions([]);
      setHighlight(-1);
      setMessage(SEARCH_MESSAGES.failed);
    } finally {
      if (inFlight.current === controller) {
        inFlight.current = null;
        setLoading(false);
      }
    }
  };

  const type = (text: string) => {
    onChange(text);
    cancelTimer();
    if (text.trim().length < MIN_QUERY_LENGTH) {
      cancelRequest();
      setSuggestions([]);
      setMessage(null);
      setHighlight(-1);
      setOpen(false);
      return;
    }
    timer.current = setTimeout(() => {
      timer.current = null;
      void search(text);
    }, SEARCH_DELAY_MS);
  };

  const pick = (suggestion: AddressSuggestion) => {
    cancelTimer();
    cancelRequest();
    onChange(suggestion.label);
    onSelect?.(suggestion);
    setSuggestions([]);
    setMessage(null);
    setHighlight(-1);
    setOpen(false);
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      if (suggestions.length === 0) return;
      event.preventDefault();
      if (!open) {
        setOpen(true);
        setHighlight(event.key === 'ArrowDown' ? 0 : moveHighlight(-1, suggestions.length, 'ArrowUp'));
        return;
      }
      setHighlight((current) => moveHighlight(current, suggestions.length, event.key as 'ArrowDown'));
    } else if (event.key === 'Enter') {
      if (open && highlight >= 0 && highlight < suggestions.length) {
        event.preventDefault();
        pick(suggestions[highlight]);
      }
    } else if (event.key === 'Escape') {
      if (open) event.preventDefault();
      setOpen(false);
    }
  };

  const status = loading && suggestions.length === 0 ? SEARCH_MESSAGES.searching : message;
  const expanded = open && (suggestions.length > 0 || status !== null);
  return (
    <div ref={box} className={cn('relative', className)}>
      <input
        id={inputId}
        type="text"
        role="combobox"
        autoComplete="off"
        aria-label={ariaLabel}
        aria-autocomplete="list"
        aria-expanded={expanded}
        aria-controls={listId}
        aria-activedescendant={expanded && highlight >= 0 ? `${listId}-${highlight}` : undefined}
        placeholder={placeholder}
        disabled={disabled}
        className="ruvo-field min-h-11 w-full px-3 py-2 text-body"
        value={value}
        onChange={(event) => type(event.target.value)}
        onKeyDown={onKeyDown}
        onFocus={() => {
          if (suggestions.length > 0) setOpen(true);
        }}
      />
      {expanded ? (
        <div className="absolute inset-x-0 top-full z-20 mt-1 overflow-hidden rounded-(--radius-md) border border-ruvo-border bg-ruvo-surface shadow-lg">
          {suggestions.length > 0 ? (
            <ul id={listId} role="listbox" className="max-h-64 overflow-y-auto py-1">
              {suggestions.map((suggestion, index) => (
                <li
                  key={`${suggestion.label}-${index}`}
                  id={`${listId}-${index}`}
                  role="option"
                  aria-selected={index === highlight}
                  onMouseDown={(event) => {
                    // Picked on the press, before the field loses its focus.
                    event.preventDefault();
                    pick(suggestion);
                  }}
                  onMouseEnter={() => setHighlight(index)}
                  className={cn(
                    'cursor-pointer px-3 py-2 text-body text-ruvo-text',
                    index === highlight ? 'bg-ruvo-surface-2' : null,
                  )}
                >
                  {suggestion.label}
                </li>
              ))}
            </ul>
          ) : null}
          {status ? (
            <p role="status" className="px-3 py-2 text-label text-ruvo-text-muted">
              {status}
            </p>
          ) : null}
        </div>
      ) : null}
    </div>
  );
}
