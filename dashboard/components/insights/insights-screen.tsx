'use client';

import { X } from 'lucide-react';
import { useRef, useState } from 'react';
import useSWR from 'swr';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeaderWithNext } from '@/components/ui/page-header-with-next';
import { PageState } from '@/components/ui/page-state';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import { fetchKey } from '@/lib/fetch-key';
import { briefEmptyState, briefsOf, competitorsOf, siteLabel } from '@/lib/insights/brief';
import { BRIEFS_KEY, COMPETITORS_KEY } from '@/lib/insights/types';
import { routePath } from '@/lib/routes';
import { BriefList } from './brief-list';
import { CompetitorAvatar } from './competitor-avatar';
import { CompetitorForm } from './competitor-form';

const ONCE = { revalidateOnFocus: false };
const WATCH_OFF = { title: 'Watch is off', description: 'Turn it on to fetch public pages and write a weekly brief.' };
const NO_COMPETITORS_LINE = 'Name a shop and their website. Ruvo only cites pages it can actually open.';

/** The competitor watch: who is watched, and the weekly briefs about them. */
export function InsightsScreen() {
  const toast = useToast();
  const settings = useDashboardSettings();
  const competitors = useSWR(COMPETITORS_KEY, fetchKey, ONCE);
  const briefs = useSWR(BRIEFS_KEY, fetchKey, ONCE);
  const [generating, setGenerating] = useState(false);
  const generatingRef = useRef(false);
  const [turningOn, setTurningOn] = useState(false);
  const form = useRef<HTMLDivElement>(null);

  const watchOn = settings.data?.settings?.competitor_watch_enabled === true;
  const list = competitorsOf(competitors.data);
  const briefList = briefsOf(briefs.data);

  const turnOn = async () => {
    if (turningOn) return;
    setTurningOn(true);
    try {
      await api.patchSettings({ competitor_watch_enabled: true });
      await settings.mutate();
      toast({ kind: 'success', title: 'Competitor watch is on' });
    } catch (error) {
      toast({ kind: 'error', title: "Couldn't turn watch on", description: apiMessageOr(error, 'Try again.') });
    } finally {
      setTurningOn(false);
    }
  };

  const generate = async () => {
    if (generatingRef.current) return;
    generatingRef.current = true;
    setGenerating(true);
    try {
      await api.generateCompetitorBrief();
      await briefs.mutate();
      toast({ kind: 'success', title: 'Brief generated' });
    } catch (error) {
      toast({ kind: 'error', title: "Couldn't generate a brief", description: apiMessageOr(error, 'Try again.') });
    } finally {
      generatingRef.current = false;
      setGenerating(false);
    }
  };

  const remove = async (id: string) => {
    try {
      await api.removeCompetitor(id);
      await competitors.mutate();
    } catch (error) {
      toast({
        kind: 'error',
        title: "Couldn't remove that competitor",
        description: apiMessageOr(error, 'Try again.'),
      });
    }
  };

  // With no competitor to brief on, the way forward is the form above, not a brief that can only fail.
  const focusForm = () => form.current?.querySelector<HTMLInputElement>('input[name="name"]')?.focus();

  if (competitors.data === undefined && !competitors.error) return <PageState kind="loading" />;

  const emptyKind = briefEmptyState(watchOn, list.length);
  const empty =
    emptyKind === 'watch-off' ? (
      <PageState kind="empty" {...WATCH_OFF} />
    ) : emptyKind === 'no-competitors' ? (
      <PageState
        kind="empty"
        title="Add a competitor to start"
        description={NO_COMPETITORS_LINE}
        action={<Button onClick={focusForm}>Add competitor</Button>}
      />
    ) : (
      <PageState
        kind="empty"
        title="No briefs yet"
        description="Generate one now. Missing ratings or a blocked page shows as a note, not a fake number."
        action={<Button onClick={() => void generate()}>Generate brief now</Button>}
      />
    );

  return (
    <PageContainer data-screen="insights">
      <PageHeaderWithNext
        eyebrow="Grow"
        title="Insights"
        kicker="Watch up to five competitor sites. The weekly brief only cites pages and ratings Ruvo actually fetched."
        pathname={routePath('insights')}
      />
      {!watchOn ? (
        <PageState
          kind="empty"
          {...WATCH_OFF}
          action={
            <Button disabled={turningOn} onClick={() => void turnOn()}>
              Turn on competitor watch
            </Button>
          }
        />
      ) : null}
      <SectionCard title="Competitors">
        <div ref={form} className="flex flex-col gap-4">
          <CompetitorForm onAdded={() => competitors.mutate()} />
          {list.length === 0 ? (
            <p className="text-body text-ruvo-text-secondary">{NO_COMPETITORS_LINE}</p>
          ) : (
            <ul className="flex flex-col divide-y divide-ruvo-rule">
              {list.map((competitor) => (
                <li key={competitor.id} className="flex items-center gap-3 py-2" data-competitor={competitor.id}>
                  <CompetitorAvatar name={competitor.name} website={competitor.website} />
                  <span className="flex min-w-0 flex-1 flex-col">
                    <span className="font-semibold text-ruvo-text">{competitor.name}</span>
                    <span className="truncate text-label text-ruvo-text-secondary">
                      {siteLabel(competitor.website)}
                    </span>
                  </span>
                  <button
                    type="button"
                    aria-label={`Remove ${competitor.name ?? ''}`}
                    onClick={() => void remove(competitor.id)}
                    className="flex size-11 items-center justify-center text-ruvo-text-secondary hover:text-ruvo-text"
                  >
                    <X aria-hidden="true" className="size-4" />
                  </button>
                </li>
              ))}
            </ul>
          )}
        </div>
      </SectionCard>
      <SectionCard title="Weekly brief">
        <div className="flex flex-col gap-4">
          <Button className="self-start" disabled={generating || !watchOn} onClick={() => void generate()}>
            {generating ? 'Generating…' : 'Generate brief now'}
          </Button>
          <BriefList briefs={briefList} generating={generating} empty={empty} />
        </div>
      </SectionCard>
    </PageContainer>
  );
}
