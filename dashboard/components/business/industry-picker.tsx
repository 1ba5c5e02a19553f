'use client';
// The industry picker of the business profile, the setup wizard and the niche screen.
import { useId, useMemo, useState } from 'react';
import { cn } from '@/lib/cn';
import { INDUSTRIES } from '@/lib/business/industries';
import {
  filterIndustries,
  findIndustry,
  groupIndustries,
  noIndustryMatchText,
  type IndustryOption,
} from '@/lib/business/industry-filter';

export interface IndustryPickerProps {
  /** The picked industry's slug; empty when none. */
  value: string;
  onChange: (slug: string) => void;
  /** The free description of the business, asked for when the picked industry needs one. */
  description?: string;
  /** Without it the description area is never shown. */
  onDescriptionChange?: (description: string) => void;
  /** A drop-down grouped by category, or a search box over a scrolling list. */
  variant?: 'select' | 'list';
  id?: string;
  /** The catalogue offered; the professions catalogue unless given. */
  industries?: readonly IndustryOption[];
  disabled?: boolean;
  className?: string;
}

const CONTROL = 'ruvo-field min-h-11 w-full px-3 py-2 text-body';

/** Picks one industry from the catalogue, with a description area for the industry that needs one. */
export function IndustryPicker({
  value,
  onChange,
  description = '',
  onDescriptionChange,
  variant = 'select',
  id,
  industries = INDUSTRIES,
  disabled,
  className,
}: IndustryPickerProps) {
  const picked = findIndustry(industries, value);
  const describe = Boolean(picked?.needsDescription && onDescriptionChange);
  return (
    <div className={cn('flex flex-col gap-3', className)}>
      {variant === 'list' ? (
        <IndustryList id={id} value={value} onChange={onChange} industries={industries} disabled={disabled} />
      ) : (
        <IndustrySelect id={id} value={value} onChange={onChange} industries={industries} disabled={disabled} />
      )}
      {describe ? <DescriptionArea value={description} onChange={onDescriptionChange!} disabled={disabled} /> : null}
    </div>
  );
}

interface VariantProps {
  id?: string;
  value: string;
  onChange: (slug: string) => void;
  industries: readonly IndustryOption[];
  disabled?: boolean;
}

function IndustrySelect({ id, value, onChange, industries, disabled }: VariantProps) {
  const groups = useMemo(() => groupIndustries(industries), [industries]);
  // A slug the catalogue does not know reads as none, so the drop-down never shows a value it cannot offer.
  const shown = findIndustry(industries, value) ? value : '';
  return (
    <select
      id={id}
      className={CONTROL}
      value={shown}
      disabled={disabled}
      onChange={(event) => onChange(event.target.value)}
    >
      <option value="">Select industry…</option>
      {groups.map((group) => (
        <optgroup key={group.category} label={group.label}>
          {group.industries.map((industry) => (
            <option key={industry.slug} value={industry.slug}>
              {industry.label}
            </option>
          ))}
        </optgroup>
      ))}
    </select>
  );
}

function IndustryList({ id, value, onChange, industries, disabled }: VariantProps) {
  const [query, setQuery] = useState('');
  const listId = useId();
  const groups = useMemo(() => filterIndustries(industries, query), [industries, query]);
  return (
    <div className="flex flex-col gap-2">
      <input
        id={id}
        type="search"
        className={CONTROL}
        placeholder="Search industries…"
        aria-label="Search industries"
        aria-controls={listId}
        value={query}
        disabled={disabled}
        onChange={(event) => setQuery(event.target.value)}
      />
      <div
        id={listId}
        role="listbox"
        aria-label="Industries"
        className="ruvo-field flex max-h-72 flex-col gap-3 overflow-y-auto p-2"
      >
        {groups.length === 0 ? (
          <p className="px-2 py-3 text-body text-ruvo-text-secondary">{noIndustryMatchText(query)}</p>
        ) : (
          groups.map((group) => (
            <div key={group.category} role="group" aria-label={group.label} className="flex flex-col gap-1">
              <span className="px-2 text-label font-semibold uppercase tracking-wide text-ruvo-text-muted">
                {group.label}
              </span>
              {group.industries.map((industry) => {
                const selected = industry.slug === value;
                return (
                  <button
                    key={industry.slug}
                    type="button"
                    role="option"
                    aria-selected={selected}
                    disabled={disabled}
                    data-slug={industry.slug}
                    onClick={() => onChange(industry.slug)}
                    className={cn(
                      'min-h-11 rounded-(--radius-md) px-3 py-2 text-left text-body',
                      selected
                        ? 'bg-ruvo-brass-soft font-medium text-ruvo-text'
                        : 'text-ruvo-text-secondary hover:bg-ruvo-surface-2 hover:text-ruvo-text',
                    )}
                  >
                    {industry.label}
                  </button>
                );
              })}
            </div>
          ))
        )}
      </div>
    </div>
  );
}

function DescriptionArea({
  value,
  onChange,
  disabled,
}: {
  value: string;
  onChange: (description: string) => void;
  disabled?: boolean;
}) {
  const id = useId();
  return (
    <div className="flex flex-col gap-1.5">
      <label htmlFor={id} className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">
        Describe the business
      </label>
      <textarea
        id={id}
        rows={3}
        maxLength={500}
        className={cn(CONTROL, 'resize-y')}
        placeholder="What do you do? Ruvo uses this to answer generically until you add facts."
        value={value}
        disabled={disabled}
        onChange={(event) => onChange(event.target.value)}
      />
    </div>
  );
}
