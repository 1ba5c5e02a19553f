'use client';

import { Plus, Trash2 } from 'lucide-react';
import { useState } from 'react';
import { Button } from '@/components/ui/button';
import { cn } from '@/lib/cn';
import {
  centsToDollarsText,
  dollarsToCents,
  newService,
  PRICING_NOTES_MAX,
  SERVICE_NAME_MAX,
  type ServiceItem,
} from '@/lib/forms/services';
import { DurationInput } from './duration-input';

const FIELD = 'ruvo-field min-h-11 px-3 py-2 text-body';

/** A whole-dollar field over a price in cents; what is typed stays as typed until the field is left. */
function DollarInput({
  cents,
  onChange,
  label,
  className,
}: {
  cents: number | null;
  onChange: (cents: number | null) => void;
  label: string;
  className?: string;
}) {
  const [draft, setDraft] = useState<string | null>(null);
  return (
    <input
      type="number"
      inputMode="decimal"
      min={0}
      aria-label={label}
      className={cn(FIELD, 'w-28', className)}
      value={draft ?? centsToDollarsText(cents)}
      onChange={(event) => {
        setDraft(event.target.value);
        onChange(dollarsToCents(event.target.value));
      }}
      onBlur={() => setDraft(null)}
      onWheel={(event) => event.currentTarget.blur()}
    />
  );
}

function ServiceRow({
  service,
  number,
  onChange,
  onRemove,
}: {
  service: ServiceItem;
  number: number;
  onChange: (patch: Partial<ServiceItem>) => void;
  onRemove: () => void;
}) {
  const prefix = `Service ${number}`;
  return (
    <li className="flex flex-col gap-2 border-b border-ruvo-border pb-3" data-service-row={number}>
      <div className="grid grid-cols-[minmax(0,1fr)_6rem_7rem_5rem_2.75rem] items-center gap-2">
        <input
          type="text"
          aria-label={`${prefix} name`}
          placeholder="e.g. Drain cleaning"
          maxLength={SERVICE_NAME_MAX}
          className={FIELD}
          value={service.name}
          onChange={(event) => onChange({ name: event.target.value })}
        />
        <DurationInput
          aria-label={`${prefix} duration in minutes`}
          value={service.duration_minutes}
          onChange={(duration_minutes) => onChange({ duration_minutes })}
        />
        <DollarInput
          label={`${prefix} price in dollars`}
          cents={service.price_cents}
          onChange={(price_cents) => onChange({ price_cents })}
        />
        <input
          type="checkbox"
          aria-label={`${prefix} emergency`}
          className="justify-self-center"
          checked={service.emergency}
          onChange={(event) => onChange({ emergency: event.target.checked })}
        />
        <button
          type="button"
          aria-label={`Remove service ${number}`}
          onClick={onRemove}
          className="inline-flex size-11 items-center justify-center rounded-(--radius-md) text-ruvo-text-muted hover:text-ruvo-crit"
        >
          <Trash2 aria-hidden="true" className="size-4" />
        </button>
      </div>
      <label className="inline-flex items-center gap-2 text-body text-ruvo-text-secondary">
        <input
          type="checkbox"
          aria-label={`${prefix} quote in conversation`}
          checked={service.quoteable}
          onChange={(event) => onChange({ quoteable: event.target.checked })}
        />
        Quote in conversation
      </label>
      {service.quoteable ? (
        <div className="flex flex-wrap items-center gap-2 pl-6">
          <label className="inline-flex items-center gap-2 text-label text-ruvo-text-secondary">
            Mode
            <select
              aria-label={`${prefix} quote mode`}
              className={FIELD}
              value={service.quote_mode}
              onChange={(event) => onChange({ quote_mode: event.target.value === 'range' ? 'range' : 'exact' })}
            >
              <option value="exact">Exact</option>
              <option value="range">Range</option>
            </select>
          </label>
          {service.quote_mode === 'range' ? (
            <>
              <label className="inline-flex items-center gap-2 text-label text-ruvo-text-secondary">
                Min $
                <DollarInput
                  label={`${prefix} minimum price in dollars`}
                  cents={service.price_min_cents}
                  onChange={(price_min_cents) => onChange({ price_min_cents })}
                />
              </label>
              <label className="inline-flex items-center gap-2 text-label text-ruvo-text-secondary">
                Max $
                <DollarInput
                  label={`${prefix} maximum price in dollars`}
                  cents={service.price_max_cents}
                  onChange={(price_max_cents) => onChange({ price_max_cents })}
                />
              </label>
            </>
          ) : null}
          <input
            type="text"
            aria-label={`${prefix} pricing notes`}
            placeholder="What can change this price"
            maxLength={PRICING_NOTES_MAX}
            className={cn(FIELD, 'min-w-64 flex-1')}
            value={service.pricing_notes}
            onChange={(event) => onChange({ pricing_notes: event.target.value })}
          />
        </div>
      ) : null}
    </li>
  );
}

/** The services a business offers, edited as a list; the whole list goes to `onChange` on every edit. */
export function ServicesEditor({
  value,
  onChange,
}: {
  value: ServiceItem[];
  onChange: (value: ServiceItem[]) => void;
}) {
  const update = (index: number, patch: Partial<ServiceItem>) =>
    onChange(value.map((service, at) => (at === index ? { ...service, ...patch } : service)));
  return (
    <div className="flex flex-col gap-3">
      <p className="text-label text-ruvo-text-muted">Price is dollars, not cents — 150 means $150.</p>
      {value.length > 0 ? (
        <div
          aria-hidden="true"
          className="grid grid-cols-[minmax(0,1fr)_6rem_7rem_5rem_2.75rem] gap-2 text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary"
        >
          <span>Service</span>
          <span>Minutes</span>
          <span>Price $</span>
          <span className="text-center">Emergency</span>
          <span />
        </div>
      ) : null}
      <ul className="flex flex-col gap-3">
        {value.map((service, index) => (
          <ServiceRow
            // Rows have no identity of their own; the position is what the owner sees and names them by.
            key={index}
            service={service}
            number={index + 1}
            onChange={(patch) => update(index, patch)}
            onRemove={() => onChange(value.filter((_, at) => at !== index))}
          />
        ))}
      </ul>
      <Button kind="ghost" className="self-start" onClick={() => onChange([...value, newService()])}>
        <Plus aria-hidden="true" className="size-4" />
        Add a service
      </Button>
    </div>
  );
}
