'use client';

import { Plus } from 'lucide-react';
import { useSearchParams } from 'next/navigation';
import { useEffect, useMemo, useState } from 'react';
import useSWR from 'swr';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { Button } from '@/components/ui/button';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeaderWithNext } from '@/components/ui/page-header-with-next';
import { PageState } from '@/components/ui/page-state';
import { fetchKey } from '@/lib/fetch-key';
import { QUOTE_CUSTOMERS_PATH, QUOTES_PATH } from '@/lib/quotes/api';
import { customerNames, priceList, quotesOf } from '@/lib/quotes/quote-rules';
import { routePath } from '@/lib/routes';
import { NewQuoteDialog } from './new-quote-dialog';
import { QuoteRow } from './quote-row';

const READ_ONCE = { revalidateOnFocus: false } as const;

/** The estimates sent to customers, and writing a new one. */
export function QuotesScreen() {
  const preset = useSearchParams()?.get('customer') ?? '';
  const list = useSWR(QUOTES_PATH, fetchKey, READ_ONCE);
  const book = useSWR(QUOTE_CUSTOMERS_PATH, fetchKey, READ_ONCE);
  const settings = useDashboardSettings();
  const [writing, setWriting] = useState(preset !== '');
  const { mutate } = list;

  // Opened from a customer's row: the dialog comes up at once with that customer.
  useEffect(() => {
    if (preset !== '') setWriting(true);
  }, [preset]);

  const names = useMemo(() => customerNames(book.data), [book.data]);
  const services = useMemo(() => priceList(settings.data?.settings?.services), [settings.data]);

  const dialog = (
    <NewQuoteDialog
      open={writing}
      onClose={() => setWriting(false)}
      customers={names}
      services={services}
      presetCustomer={preset}
      onCreated={() => void mutate()}
    />
  );

  // A failed read keeps the loading state while the cache tries again.
  if (list.data === undefined) {
    return (
      <PageContainer data-screen="quotes">
        <PageState kind="loading" />
        {dialog}
      </PageContainer>
    );
  }

  const quotes = quotesOf(list.data);
  return (
    <PageContainer data-screen="quotes">
      <PageHeaderWithNext
        eyebrow="Quotes"
        title="Estimates your customer can approve and pay."
        pathname={routePath('quotes')}
        action={
          <Button onClick={() => setWriting(true)}>
            <Plus aria-hidden="true" className="size-4" />
            New quote
          </Button>
        }
      />
      {quotes.length === 0 ? (
        <PageState
          kind="empty"
          title="No quotes yet"
          description="Write an estimate, send the portal link, and wait for a typed-name approval."
          action={<Button onClick={() => setWriting(true)}>Write a quote</Button>}
        />
      ) : (
        <ul className="ruvo-ledger flex flex-col">
          {quotes.map((quote) => (
            <QuoteRow
              key={quote.id}
              quote={quote}
              customerName={names.get(quote.customer_id ?? '') ?? quote.customer_id ?? ''}
            />
          ))}
        </ul>
      )}
      {dialog}
    </PageContainer>
  );
}
