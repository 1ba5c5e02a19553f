'use client';

import Link from 'next/link';
import { memo } from 'react';
import { MatchHighlight } from '@/components/list-tools/match-highlight';
import { RowCheckbox } from '@/components/list-tools/row-checkbox';
import { cn } from '@/lib/cn';
import {
  customerLine,
  customerTags,
  customerTone,
  initials,
  mailtoHref,
  visitsText,
  type CustomerTone,
} from '@/lib/customers/book';
import type { Customer } from '@/lib/customers/types';
import { openExternalUrl } from '@/lib/desktop/open-external-url';
import { cents, relativeTime } from '@/lib/format';
import { smsHref, telHref } from '@/lib/phone';
import { routePath } from '@/lib/routes';

const TONE_CLASSES: Record<CustomerTone, string> = {
  highlight: 'bg-ruvo-brass text-ruvo-bg',
  warn: 'bg-ruvo-warn/20 text-ruvo-warn',
  info: 'bg-ruvo-info/20 text-ruvo-info',
  plain: 'bg-ruvo-surface-2 text-ruvo-text-secondary',
};

const ACTION =
  'inline-flex min-h-9 items-center rounded-(--radius-md) border border-ruvo-border px-3 text-label font-medium text-ruvo-text-secondary hover:text-ruvo-text';

function OpenButton({ href, label, name }: { href: string | null; label: string; name: string }) {
  if (!href) return null;
  return (
    <button type="button" aria-label={`${label} ${name}`} className={ACTION} onClick={() => void openExternalUrl(href)}>
      {label}
    </button>
  );
}

export interface CustomerRowProps {
  customer: Customer;
  query: string;
  selected: boolean;
  onSelect(id: string, selected: boolean): void;
}

/** One customer of the book: who they are, the last dealings, and the ways to reach them. */
export const CustomerRow = memo(function CustomerRow({ customer, query, selected, onSelect }: CustomerRowProps) {
  const name = typeof customer.name === 'string' ? customer.name : '';
  const tone = customerTone(customer);
  const phone = typeof customer.phone === 'string' ? customer.phone.trim() : '';
  const email = typeof customer.email === 'string' ? customer.email.trim() : '';
  const value = typeof customer.lifetime_value_cents === 'number' ? customer.lifetime_value_cents : 0;
  return (
    <li
      data-customer={customer.id}
      data-tone={tone}
      className="ruvo-ledger-row flex flex-wrap items-center gap-3 px-3 py-3"
    >
      <RowCheckbox checked={selected} onChange={(checked) => onSelect(customer.id, checked)} label={`Select ${name}`} />
      <span
        aria-hidden="true"
        className={cn(
          'flex size-10 shrink-0 items-center justify-center rounded-full font-semibold',
          TONE_CLASSES[tone],
        )}
      >
        {initials(name)}
      </span>
      <span className="flex min-w-0 flex-1 flex-col gap-1">
        <span className="flex flex-wrap items-center gap-2">
          <span className="truncate font-semibold text-ruvo-text" data-customer-name="">
            <MatchHighlight text={name} query={query} />
          </span>
          {customerTags(customer).map((tag) => (
            <span
              key={tag}
              data-tag={tag}
              className="rounded-full border border-ruvo-border px-2 text-label uppercase tracking-wide text-ruvo-text-secondary"
            >
              {tag}
            </span>
          ))}
        </span>
        <span className="truncate text-body text-ruvo-text-secondary" data-customer-line="">
          {customerLine(customer, (time) => relativeTime(time ?? null))}
        </span>
        <span className="truncate text-label text-ruvo-text-muted">
          <MatchHighlight text={phone} query={query} />
          {email ? (
            <>
              {' · '}
              <MatchHighlight text={email} query={query} />
            </>
          ) : null}
          {visitsText(customer.visits)}
        </span>
      </span>
      {value > 0 ? (
        <span className="flex flex-col items-end text-right">
          <span className="text-label uppercase tracking-wide text-ruvo-text-muted">lifetime</span>
          <span className="ruvo-tabular font-semibold text-ruvo-text">{cents(value)}</span>
        </span>
      ) : null}
      <span className="flex flex-wrap gap-2">
        {phone ? <OpenButton href={telHref(phone)} label="Call" name={name} /> : null}
        {phone ? <OpenButton href={smsHref(phone)} label="Text" name={name} /> : null}
        <OpenButton href={mailtoHref(email)} label="Email" name={name} />
        <Link
          href={`${routePath('quotes')}?customer=${encodeURIComponent(customer.id)}`}
          aria-label={`New quote for ${name}`}
          className={ACTION}
        >
          New quote
        </Link>
      </span>
    </li>
  );
});
