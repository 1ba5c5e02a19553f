'use client';

import { CalendarDays, Download, List, MapPin, Plus, Search } from 'lucide-react';
import { lazy, Suspense, useEffect, useMemo, useState } from 'react';
import { useUser } from '@/components/auth/use-auth-store';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { Button } from '@/components/ui/button';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeaderWithNext } from '@/components/ui/page-header-with-next';
import { PageState } from '@/components/ui/page-state';
import { ThinkingIndicator } from '@/components/ui/thinking-indicator';
import { useToast } from '@/components/ui/toast';
import { appointmentsKicker, listEmptyCase, offersMine } from '@/lib/appointments/list';
import { exportFilters } from '@/lib/appointments/paths';
import {
  bookingFigures,
  filterRecords,
  normaliseAll,
  STATUS_FILTERS,
  statusFilterOf,
} from '@/lib/appointments/records';
import { calendarZone } from '@/lib/appointments/zones';
import { mergeCalendar, normaliseCalendarEvent } from '@/lib/calendar/normalise';
import { cn } from '@/lib/cn';
import { pluralWord, professionTerms } from '@/lib/forms/professions';
import { exportCsv } from '@/lib/list-tools/export';
import { routePath } from '@/lib/routes';
import { AddAppointmentDialog } from './add-appointment-dialog';
import { AppointmentListView } from './appointment-list-view';
import { AppointmentsEmpty } from './appointments-empty';
import { BookingFigures } from './booking-figures';
import { CalendarView } from './calendar-view';
import { failureText } from './error-text';
import { useCalendarEvents, useMainRead } from './use-appointment-reads';
import { useDebounced } from './use-debounced';
import { useDocumentTitle } from '@/components/ui/use-document-title';
import { MineToggle } from '@/components/list-tools/mine-toggle';

// The map's own code comes with the map view (the map library itself loads only once a map is drawn).
const AppointmentMap = lazy(() =>
  import('@/components/maps/appointment-map').then((module) => ({ default: module.AppointmentMap })),
);

type View = 'calendar' | 'list' | 'map';

const VIEWS: readonly { id: View; label: string; icon: typeof List }[] = [
  { id: 'calendar', label: 'Calendar', icon: CalendarDays },
  { id: 'list', label: 'List', icon: List },
  { id: 'map', label: 'Map', icon: MapPin },
];

const LOADING_STEPS = ['Connecting the calendar', "Pulling today's events"] as const;

/** The bookings three ways: a month or week calendar with the connected calendars, a paged list, and a map. */
export function AppointmentsScreen() {
  useDocumentTitle('Appointments · Ruvo');
  const toast = useToast();
  const role = useUser()?.role;
  const settings = useDashboardSettings();
  const [view, setView] = useState<View>('calendar');
  const [adding, setAdding] = useState(false);
  const [searchText, setSearchText] = useState('');
  const committedSearch = useDebounced(searchText.trim(), 300);
  const [status, setStatus] = useState(statusFilterOf('all'));
  const [mineOn, setMineOn] = useState(false);
  const mineOffered = offersMine(settings.data?.staff_count);
  const mine = mineOn && mineOffered;
  // "Mine" goes off by itself once the workspace no longer has more than one person.
  useEffect(() => {
    if (!mineOffered && mineOn) setMineOn(false);
  }, [mineOffered, mineOn]);

  const main = useMainRead(mine);
  const events = useCalendarEvents();
  const zone = calendarZone(events.data?.timezone, settings.data);

  const all = useMemo(() => normaliseAll(main.data?.appointments), [main.data]);
  const needle = searchText.trim().toLowerCase();
  const records = useMemo(() => filterRecords(all, status, needle), [all, status, needle]);
  const items = useMemo(
    () =>
      mergeCalendar(
        records,
        (Array.isArray(events.data?.events) ? events.data.events : []).map(normaliseCalendarEvent),
      ),
    [records, events.data],
  );
  const figures = useMemo(() => bookingFigures(all, Date.now()), [all]);
  const terms = pluralWord(professionTerms(settings.data?.settings?.primary_profession).appointment);
  const listFilter = useMemo(() => ({ q: committedSearch, status, mine }), [committedSearch, status, mine]);

  async function onExport(ids?: readonly string[]) {
    try {
      await exportCsv('appointments', exportFilters(listFilter, ids));
    } catch (failure) {
      toast({ kind: 'error', title: "Couldn't export", description: failureText(failure, 'Try again.') });
    }
  }

  if (main.data === undefined && !main.error) {
    return (
      <PageContainer wide data-screen="appointments">
        <ThinkingIndicator active steps={LOADING_STEPS} />
        <PageState kind="loading" />
      </PageContainer>
    );
  }
  if (main.error || !main.data) {
    return (
      <PageContainer wide data-screen="appointments">
        <PageState
          kind="error"
          title="Couldn't load your calendar"
          description="If you're online, please try again in a moment."
          action={<Button onClick={() => void main.mutate()}>Try again</Button>}
        />
      </PageContainer>
    );
  }

  return (
    <PageContainer wide data-screen="appointments">
      <PageHeaderWithNext
        eyebrow="Appointments"
        title="What's on your books."
        kicker={appointmentsKicker(role, terms)}
        pathname={routePath('appointments')}
        nextHref={routePath('routes')}
        nextLabel="Today's route"
        action={
          <>
            <div className="flex items-center gap-1" role="group" aria-label="View">
              {VIEWS.map(({ id, label, icon: Icon }) => (
                <button
                  key={id}
                  type="button"
                  aria-pressed={view === id}
                  onClick={() => setView(id)}
                  className={cn(
                    'inline-flex min-h-9 items-center gap-1 rounded-full px-3 text-body',
                    view === id ? 'bg-ruvo-brass text-ruvo-bg' : 'bg-ruvo-surface text-ruvo-text-secondary',
                  )}
                >
                  <Icon aria-hidden="true" className="size-4" />
                  {label}
                </button>
              ))}
            </div>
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
      <BookingFigures figures={figures} />
      <div className="flex flex-wrap items-center gap-2">
        <label className="relative flex min-w-64 flex-1 items-center">
          <Search aria-hidden="true" className="pointer-events-none absolute left-3 size-4 text-ruvo-text-muted" />
          <input
            type="search"
            aria-label="Search appointments"
            placeholder="Search name, phone, service, address…"
            value={searchText}
            onChange={(event) => setSearchText(event.target.value)}
            className="ruvo-field min-h-11 w-full pl-9 pr-3"
          />
        </label>
        <select
          aria-label="Filter by status"
          value={status}
          onChange={(event) => setStatus(statusFilterOf(event.target.value))}
          className="ruvo-field min-h-11 px-3"
        >
          {STATUS_FILTERS.map((entry) => (
            <option key={entry.id} value={entry.id}>
              {entry.label}
            </option>
          ))}
        </select>
        {mineOffered ? <MineToggle on={mineOn} onToggle={() => setMineOn((on) => !on)} /> : null}
      </div>
      {view === 'calendar' ? <CalendarView items={items} zone={zone} /> : null}
      {view === 'list' ? (
        <AppointmentListView
          filter={listFilter}
          searchText={searchText}
          zone={zone}
          onExport={(ids) => void onExport(ids)}
        />
      ) : null}
      {view === 'map' ? (
        records.length === 0 ? (
          <AppointmentsEmpty kind={listEmptyCase(searchText, status)} />
        ) : (
          <Suspense fallback={<PageState kind="loading" />}>
            <AppointmentMap appointments={records} />
          </Suspense>
        )
      ) : null}
      <AddAppointmentDialog open={adding} onClose={() => setAdding(false)} />
    </PageContainer>
  );
}
