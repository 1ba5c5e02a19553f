'use client';

import { Download, Plus } from 'lucide-react';
import { useRef, useState } from 'react';
import useSWR from 'swr';
import { useUser } from '@/components/auth/use-auth-store';
import { FilterChips } from '@/components/list-tools/filter-chips';
import { ListPager } from '@/components/list-tools/list-pager';
import { ListSearch } from '@/components/list-tools/list-search';
import { SelectionBar } from '@/components/list-tools/selection-bar';
import { useListPage } from '@/components/list-tools/use-list-page';
import { useUrlQuery } from '@/components/list-tools/use-url-query';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { Button } from '@/components/ui/button';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeaderWithNext } from '@/components/ui/page-header-with-next';
import { PageState } from '@/components/ui/page-state';
import { useToast } from '@/components/ui/toast';
import {
  bookSummary,
  emptyDescription,
  exportFilters,
  listHeading,
  roleKicker,
  SEGMENTS,
  type SegmentFilter,
} from '@/lib/customers/book';
import { customersPath } from '@/lib/customers/paths';
import type { CustomerList } from '@/lib/customers/types';
import { fetchKey } from '@/lib/fetch-key';
import { exportCsv } from '@/lib/list-tools/export';
import { exportFailureToast } from '@/lib/list-tools/export-failure';
import { routePath } from '@/lib/routes';
import { AddCustomerDialog } from './add-customer-dialog';
import { CustomerFigures } from './customer-figures';
import { CustomerRow } from './customer-row';

const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/** The customer book: segments, search, pages, selection, exports and adding someone by hand. */
export function CustomersScreen() {
  const toast = useToast();
  const role = useUser()?.role;
  const settings = useDashboardSettings();
  const search = useUrlQuery('q', 300);
  const [segment, setSegment] = useState<SegmentFilter>('all');
  const [adding, setAdding] = useState(false);

  const { offset, selected, onSelect, clearSelection, setOffset } = useListPage(
    JSON.stringify([search.debounced, segment]),
  );

  const path = customersPath({ q: search.debounced, segment, offset });
  const list = useSWR<CustomerList>(path, fetchKey, { refreshInterval: 60_000 });
  const { mutate } = list;
  const shown = useRef(false);

  async function onExport(ids?: readonly string[]) {
    try {
      await exportCsv('customers', exportFilters(search.debounced, segment, ids));
    } catch (error) {
      toast(exportFailureToast(error));
    }
  }

  const dialog = <AddCustomerDialog open={adding} onClose={() => setAdding(false)} onAdded={() => void mutate()} />;

  const loading = list.data === undefined && !list.error;
  // Only the first read takes the whole screen: later filters keep the search box (and its focus) in place.
  if (loading && !shown.current) return <PageState kind="loading" />;
  if (!loading && (list.error || !list.data)) {
    return (
      <PageContainer wide data-screen="customers">
        <PageState
          kind="error"
          title="Couldn't load your customers"
          description="Check your internet and try again. Your customer list is safe."
          action={<Button onClick={() => void mutate()}>Try again</Button>}
        />
        {dialog}
      </PageContainer>
    );
  }

  shown.current = true;
  const summary = bookSummary(list.data);
  const rows = Array.isArray(list.data?.customers) ? list.data.customers : [];
  const total = count(list.data?.total);
  return (
    <PageContainer wide data-screen="customers" className="pb-28">
      <PageHeaderWithNext
        eyebrow={`Customers · ${summary.total}`}
        title="Everyone who has ever called you."
        kicker={roleKicker(role, settings.data?.settings?.primary_profession)}
        pathname={routePath('customers')}
        action={
          <>
            <Button kind="ghost" onClick={() => void onExport()}>
              <Download aria-hidden="true" className="size-4" />
              Export
            </Button>
            <Button onClick={() => setAdding(true)}>
              <Plus aria-hidden="true" className="size-4" />
              Add
            </Button>
          </>
        }
      />
      <CustomerFigures summary={summary} />
      <FilterChips options={SEGMENTS} value={segment} onChange={setSegment} label="Filter customers" />
      <ListSearch search={search} label="Search customers" placeholder="Search name, phone, or email" />
      <section aria-labelledby="customers-heading" className="flex flex-col gap-3">
        <h2 id="customers-heading" className="ruvo-eyebrow">
          {listHeading(segment, total)}
        </h2>
        {loading ? (
          <PageState kind="loading" />
        ) : rows.length === 0 ? (
          <PageState
            kind="empty"
            title="No customers in this filter"
            description={emptyDescription(search.raw.trim() !== '')}
            action={<Button onClick={() => setAdding(true)}>Add a customer</Button>}
          />
        ) : (
          <ul className="ruvo-ledger flex flex-col">
            {rows.map((customer) => (
              <CustomerRow
                key={customer.id}
                customer={customer}
                query={search.debounced}
                selected={selected.includes(customer.id)}
                onSelect={onSelect}
              />
            ))}
          </ul>
        )}
        <ListPager total={total} offset={offset} onOffset={setOffset} />
      </section>
      <SelectionBar count={selected.length} onClear={clearSelection}>
        <Button kind="ghost" onClick={() => void onExport(selected)}>
          <Download aria-hidden="true" className="size-4" />
          Export selected
        </Button>
      </SelectionBar>
      {dialog}
    </PageContainer>
  );
}
