'use client';

import { useRef, useState } from 'react';
import useSWR from 'swr';
import { useBusyAction } from '@/components/settings/use-busy-action';
import { ToggleSwitch } from '@/components/settings/toggle-switch';
import { Button } from '@/components/ui/button';
import { Card, SectionCard } from '@/components/ui/card';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeader } from '@/components/ui/page-header';
import { PageState } from '@/components/ui/page-state';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import { fetchKey } from '@/lib/fetch-key';
import {
  categoryLabel,
  decisionBody,
  decisionToast,
  emptyPendingText,
  lastRunLine,
  pendingSuggestions,
  recentlyDecided,
  scanDescription,
  statusLabel,
  type Decision,
} from '@/lib/learning/rules';
import { LEARNING_KEY, type LearningState } from '@/lib/learning/types';
import { SuggestionCard } from './suggestion-card';

const KICKER =
  "Ruvo reads last week's owner replies and suggests FAQ, hours, service, and handoff updates. You approve every write. Prices, policies, guarantees, legal, and medical never auto-apply.";

type SwitchKey = 'weekly_self_learning_enabled' | 'weekly_self_learning_auto_apply_low_risk';

/** Weekly self-learning: its two switches, a scan by hand, and a decision on each proposal. */
export function LearningScreen() {
  const toast = useToast();
  const { data, error, mutate } = useSWR<LearningState>(LEARNING_KEY, fetchKey, { revalidateOnFocus: false });
  const switching = useRef(false);
  const [savingSwitch, setSavingSwitch] = useState(false);
  const { busy, run } = useBusyAction<string>();
  const [editingId, setEditingId] = useState<string | null>(null);

  const setSwitch = async (key: SwitchKey, value: boolean) => {
    if (switching.current) return;
    switching.current = true;
    setSavingSwitch(true);
    try {
      await api.patchSettings({ [key]: value });
      await mutate();
    } catch (failure) {
      toast({ kind: 'error', title: "Couldn't save", description: apiMessageOr(failure, 'Try again in a moment.') });
    } finally {
      switching.current = false;
      setSavingSwitch(false);
    }
  };

  const scan = () =>
    run('scan', async () => {
      try {
        const reply = await api.runWeeklyLearning();
        await mutate();
        toast({ kind: 'info', title: 'Weekly scan finished', description: scanDescription(reply) });
      } catch (failure) {
        toast({ kind: 'error', title: "Couldn't run", description: apiMessageOr(failure, 'Try again in a moment.') });
      }
    });

  const decide = (id: string, action: Decision, editedText?: string) =>
    run(id, async () => {
      try {
        const reply = await api.decideLearningSuggestion(id, decisionBody(action, editedText));
        await mutate();
        setEditingId(null);
        toast(decisionToast(action, reply));
      } catch (failure) {
        toast({
          kind: 'error',
          title: "Couldn't update",
          description: apiMessageOr(failure, 'Try again in a moment.'),
        });
      }
    });

  if (data === undefined && !error) return <PageState kind="loading" />;
  if (error || !data || typeof data !== 'object') {
    return (
      <PageContainer data-screen="learning">
        <PageState
          kind="error"
          title="Couldn't load learning"
          description={apiMessageOr(error, 'Check your internet and try again.')}
          action={<Button onClick={() => void mutate()}>Try again</Button>}
        />
      </PageContainer>
    );
  }

  const enabled = data.enabled === true;
  const pending = pendingSuggestions(data);
  const decided = recentlyDecided(data);
  return (
    <PageContainer data-screen="learning">
      <PageHeader eyebrow="Knowledge" title="Learning" kicker={KICKER} />
      <Card tone="glass">
        <div className="flex flex-col gap-4" data-learning-settings="">
          <div className="flex flex-col gap-1">
            <ToggleSwitch
              label="Weekly self-learning"
              checked={enabled}
              onChange={(value) => void setSwitch('weekly_self_learning_enabled', value)}
            />
            <p className="text-label text-ruvo-text-secondary">
              Off by default. When on, Ruvo scans last week&apos;s calls, chats, and SMS once per ISO week.
            </p>
          </div>
          <div className="flex flex-col gap-1">
            <ToggleSwitch
              label="Auto-apply low-risk FAQ wording"
              checked={data.auto_apply_low_risk === true}
              onChange={(value) => void setSwitch('weekly_self_learning_auto_apply_low_risk', value)}
            />
            <p className="text-label text-ruvo-text-secondary">
              Only FAQ phrasing. Never hours, services, handoff, prices, guarantees, policies, HIPAA, medical, or legal.
            </p>
          </div>
          <div className="flex flex-wrap items-center gap-3" data-saving={savingSwitch ? '' : undefined}>
            <Button disabled={busy === 'scan' || !enabled} onClick={() => void scan()}>
              {busy === 'scan' ? 'Scanning…' : 'Scan this week'}
            </Button>
            <p className="text-label text-ruvo-text-muted" data-last-run="">
              {lastRunLine(data)}
            </p>
          </div>
        </div>
      </Card>
      <section className="flex flex-col gap-3" aria-label="Pending suggestions">
        {pending.length === 0 ? (
          <PageState kind="empty" title="Nothing waiting" description={emptyPendingText(enabled)} />
        ) : (
          pending.map((item) => (
            <SuggestionCard
              key={item.id}
              item={item}
              editing={editingId === item.id}
              busy={busy === item.id}
              onEdit={(editing) => setEditingId(editing ? item.id : null)}
              onDecide={(action, text) => void decide(item.id, action, text)}
            />
          ))
        )}
      </section>
      {decided.length > 0 ? (
        <SectionCard title="Recently decided">
          <ul className="flex flex-col gap-3">
            {decided.map((item) => (
              <li key={item.id} data-decided={item.id} className="flex flex-col gap-0.5">
                <span className="text-label text-ruvo-text-muted">
                  {categoryLabel(item.category)} · {statusLabel(item.status)}
                </span>
                <span className="text-body text-ruvo-text">{item.proposed_text}</span>
              </li>
            ))}
          </ul>
        </SectionCard>
      ) : null}
    </PageContainer>
  );
}
