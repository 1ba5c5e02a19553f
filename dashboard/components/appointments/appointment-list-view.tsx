'use client';

import { useCallback, useRef, useState } from 'react';
import { ListPager } from '@/components/list-tools/list-pager';
import { PageState } from '@/components/ui/page-state';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { assignedText, cancelledText, groupRowsByDay, listEmptyCase, listTotal } from '@/lib/appointments/list';
import type { ListReadFilter } from '@/lib/appointments/paths';
import { AppointmentBulkBar, type AppointmentBulkAction } from './appointment-bulk-bar';
import { AppointmentRow } from './appointment-row';
import { AppointmentsEmpty } from './appointments-empty';
import { failureText } from './error-text';
import { useListRead, useRevalidateAppointments } from './use-appointment-reads';

export interface AppointmentListViewProps {
  filter: Omit<ListReadFilter, 'offset'>;
  /** What the search box holds right now (the empty state speaks of a search as soon as there is one). */
  searchText: string;
  zone: string;
  onExport(ids: readonly string[]): void;
}

interface ListPage {
  /** The filter the offset and the selection belong to: a new filter starts at the top with nothing selected. */
  filter: string;
  offset: number;
  selected: readonly string[];
}

const BULK_FAILURES: Readonly<Record<AppointmentBulkAction['action'], string>> = {
  cancel: "Couldn't cancel the selection",
  assign: "Couldn't assign the selection",
};

/** The server-paged list, 50 a page, grouped by day, with assignment and bulk actions. */
export function AppointmentListView({ filter, searchText, zone, onExport }: AppointmentListViewProps) {
  const toast = useToast();
  const revalidate = useRevalidateAppointments();
  const filterKey = JSON.stringify([filter.q, filter.status, filter.mine]);
  const [page, setPage] = useState<ListPage>({ filter: filterKey, offset: 0, selected: [] });
  let current = page;
  if (page.filter !== filterKey) {
    current = { filter: filterKey, offset: 0, selected: [] };
    setPage(current);
  }
  const { offset, selected } = current;
  const list = useListRead({ ...filter, offset });

  const onSelect = useCallback((id: string, on: boolean) => {
    setPage((state) => {
      const without = state.selected.filter((entry) => entry !== id);
      return { ...state, selected: on ? [...without, id] : without };
    });
  }, []);
  const clearSelection = () => setPage((state) => ({ ...state, selected: [] }));

  const onAssign = useCallback(
    async (id: string, userId: string | null) => {
      try {
        await api.assignAppointment(id, userId);
        revalidate();
      } catch (failure) {
        toast({ kind: 'error', title: "Couldn't assign", description: failureText(failure, 'Please try again.') });
      }
    },
    [revalidate, toast],
  );

  const [busy, setBusy] = useState(false);
  const running = useRef(false);
  async function onBulk(action: AppointmentBulkAction) {
    if (running.current || selected.length === 0) return;
    running.current = true;
    setBusy(true);
    try {
      const reply = await api.bulkAppointments<{ updated?: number }>({ ...action, ids: [...selected] });
      const title = action.action === 'cancel' ? cancelledText(reply?.updated) : assignedText(reply?.updated);
      toast({ kind: 'success', title });
      clearSelection();
      revalidate();
    } catch (failure) {
      toast({ kind: 'error', title: BULK_FAILURES[action.action], description: failureText(failure, 'Try again.') });
    } finally {
      running.current = false;
      setBusy(false);
    }
  }

  const rows = Array.isArray(list.data?.appointments) ? list.data.appointments : [];
  const groups = groupRowsByDay(rows, zone);
  const loading = list.data === undefined && !list.error;
  return (
    <section aria-label="Appointment list" className="flex flex-col gap-4 pb-24">
      {loading ? (
        <PageState kind="loading" />
      ) : rows.length === 0 ? (
        <AppointmentsEmpty kind={listEmptyCase(searchText, filter.status)} />
      ) : (
        groups.map((group) => (
          <div key={group.key} className="flex flex-col gap-2">
            <h3 className="ruvo-eyebrow">{group.heading}</h3>
            <ul className="ruvo-ledger flex flex-col">
              {group.rows.map((row) => (
                <AppointmentRow
                  key={row.id}
                  row={row}
                  zone={zone}
                  selected={selected.includes(row.id)}
                  onSelect={onSelect}
                  onAssign={onAssign}
                />
              ))}
            </ul>
          </div>
        ))
      )}
      <ListPager
        total={listTotal(list.data?.total)}
        offset={offset}
        onOffset={(next) => setPage((state) => ({ ...state, offset: next }))}
      />
      <AppointmentBulkBar
        count={selected.length}
        busy={busy}
        onAction={(action) => void onBulk(action)}
        onExport={() => onExport(selected)}
        onClear={clearSelection}
      />
    </section>
  );
}
