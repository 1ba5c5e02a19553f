'use client';

import { useState } from 'react';
import useSWR from 'swr';
import { Button } from '@/components/ui/button';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { cn } from '@/lib/cn';
import {
  DEEP_DIVE_DRAFT_KEY,
  DEEP_DIVE_SESSION_KEY,
  interviewDisabled,
  repliesWithReview,
  showsInterview,
  type DeepDiveDraft,
  type DeepDiveView,
} from '@/lib/settings/deep-dive';
import { saveErrorToast } from '@/lib/settings/save';
import { AddonSettingsPageShell } from '../settings-page-shell';
import { useBusyAction } from '../use-busy-action';
import { InterviewPanel } from './interview-panel';
import type { ItemEdit } from './item-card';
import { ReviewPanel } from './review-panel';

const TRY_AGAIN = 'Try again.';
const READ = { revalidateOnFocus: false, shouldRetryOnError: false } as const;

type Panel = 'interview' | 'review';

function PanelButton({
  active,
  disabled,
  onClick,
  children,
}: {
  active: boolean;
  disabled?: boolean;
  onClick: () => void;
  children: string;
}) {
  return (
    <Button
      kind={active ? 'primary' : 'ghost'}
      aria-pressed={active}
      disabled={disabled}
      onClick={onClick}
      className={cn(!active && 'text-ruvo-text-secondary')}
    >
      {children}
    </Button>
  );
}

export function DeepDiveScreen() {
  const push = useToast();
  const session = useSWR<DeepDiveView>(DEEP_DIVE_SESSION_KEY, () => api.deepDiveSession<DeepDiveView>(), READ);
  const draft = useSWR<DeepDiveDraft>(DEEP_DIVE_DRAFT_KEY, () => api.deepDiveDraft<DeepDiveDraft>(), READ);
  const [panel, setPanel] = useState<Panel>('interview');
  const [editingId, setEditingId] = useState<string | null>(null);
  const { busy, run } = useBusyAction();

  /** Answers and skips: the reply is the new session, so it goes straight into the cache. */
  const interviewAction = async (send: () => Promise<DeepDiveView>) => {
    let taken = false;
    await run('interview', async () => {
      try {
        const reply = await send();
        await session.mutate(reply, { revalidate: false });
        void draft.mutate();
        taken = true;
        if (repliesWithReview(reply)) setPanel('review');
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: 'Couldn’t save that', errorFallback: TRY_AGAIN }));
      }
    });
    return taken;
  };

  /** Item changes and completion: sent, then both reads are taken again. */
  const itemAction = (send: () => Promise<unknown>, after?: () => void) =>
    void run('item', async () => {
      try {
        await send();
        after?.();
        await Promise.all([session.mutate(), draft.mutate()]);
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: 'Couldn’t update that item', errorFallback: TRY_AGAIN }));
      }
    });

  const view = session.data;
  let content;
  if (view === undefined) {
    content = session.error ? (
      <EmptyStateCard
        title="Couldn’t load the interview"
        description="Check that the brain is running, then try again."
      />
    ) : (
      <p className="text-body text-ruvo-text-secondary">Loading interview…</p>
    );
  } else {
    const interviewing = showsInterview(view, panel);
    content = (
      <>
        <div className="flex flex-wrap gap-2">
          <PanelButton active={interviewing} disabled={interviewDisabled(view)} onClick={() => setPanel('interview')}>
            Interview
          </PanelButton>
          <PanelButton active={!interviewing} onClick={() => setPanel('review')}>
            Review what Ruvo learned
          </PanelButton>
        </div>
        {interviewing ? (
          <InterviewPanel
            view={view}
            busy={busy !== null}
            onAnswer={(text) => interviewAction(() => api.deepDiveAnswer<DeepDiveView>(text))}
            onSkip={() => void interviewAction(() => api.deepDiveSkip<DeepDiveView>())}
            onReview={() => setPanel('review')}
          />
        ) : (
          <ReviewPanel
            draft={draft.data}
            busy={busy !== null}
            editingId={editingId}
            onEdit={setEditingId}
            onCancel={() => setEditingId(null)}
            onSave={(id, changes: ItemEdit) =>
              itemAction(
                () => api.deepDiveEditItem(id, { title: changes.title, body: changes.body }),
                () => setEditingId(null),
              )
            }
            onApprove={(id) => itemAction(() => api.deepDiveApproveItem(id))}
            onDelete={(id) => itemAction(() => api.deepDiveDeleteItem(id))}
            onComplete={() => itemAction(() => api.deepDiveComplete())}
          />
        )}
      </>
    );
  }

  return (
    <AddonSettingsPageShell
      eyebrow="Settings · Knowledge"
      title="Profession Deep Dive"
      kicker="Self-paced, about 60–90 minutes. Skip any topic. Nothing goes live until you approve it."
    >
      <div data-screen="settings-deep-dive" className="flex flex-col gap-4">
        {content}
      </div>
    </AddonSettingsPageShell>
  );
}
