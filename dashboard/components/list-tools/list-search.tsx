import { Search } from 'lucide-react';
import type { UrlQuery } from './use-url-query';

/** The search box of a list, kept in step with the address by `useUrlQuery`. */
export function ListSearch({ search, label, placeholder }: { search: UrlQuery; label: string; placeholder: string }) {
  return (
    <label className="relative flex items-center">
      <Search aria-hidden="true" className="pointer-events-none absolute left-3 size-4 text-ruvo-text-muted" />
      <input
        type="search"
        aria-label={label}
        placeholder={placeholder}
        value={search.raw}
        onChange={(event) => search.setQuery(event.target.value)}
        className="ruvo-field min-h-11 w-full pl-9 pr-3"
      />
    </label>
  );
}
