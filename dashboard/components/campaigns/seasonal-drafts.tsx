'use client';

import { useState } from 'react';
import useSWR, { useSWRConfig } from 'swr';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { SettingsField, SettingsInput } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { PageState } from '@/components/ui/page-state';
import { Skeleton } from '@/components/ui/skeleton';
import { ThinkingIndicator } from '@/components/ui/thinking-indicator';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { SEASONAL_CAMPAIGNS_PATH } from '@/lib/campaigns/api';
import {
  CAMPAIGN_ACTIONS,
  campaignFailure,
  campaignsOf,
  editOf,
  isApproved,
  isEdited,
  isEditable,
  type CampaignAction,
} from '@/lib/campaigns/campaign-rules';
import type { Campaign, SeasonalEdit } from '@/lib/campaigns/types';
import { fetchKey } from '@/lib/fetch-key';
import { SETTINGS_KEY } from '@/lib/settings/types';
import { CampaignFigures, CampaignTitle } from './campaign-card-parts';

const THINKING_STEPS = ['Checking the industry calendar', 'Drafting emails for past customers'] as const;
/** The work slot while new drafts are made; otherwise the id of the draft being worked on. */
const DRAFTING = 'draft';

function Thinking() {
  return (
    <div data-seasonal-thinking="" className="flex flex-col gap-3">
      <ThinkingIndicator active steps={THINKING_STEPS} />
      <Skeleton className="h-28 rounded-(--radius-lg)" />
    </div>
  );
}

/** The seasonal e-mails the service prepares: turned on, drafted, edited, approved and sent by the owner. */
export function SeasonalDrafts() {
  const toast = useToast();
  const { mutate: revalidate } = useSWRConfig();
  const settings = useDashboardSettings();
  const drafts = useSWR(SEASONAL_CAMPAIGNS_PATH, fetchKey, { revalidateOnFocus: false });
  const [edits, setEdits] = useState<Record<string, SeasonalEdit>>({});
  const [working, setWorking] = useState<string | null>(null);
  const enabled = settings.data?.settings?.seasonal_campaigns_enabled === true;

  /** Runs one action at a time, toasts its outcome, and reads `refresh` again after a success. */
  async function run(slot: string, action: CampaignAction, call: () => Promise<unknown>, refresh: string) {
    if (working !== null) return;
    setWorking(slot);
    try {
      await call();
      await revalidate(refresh);
      toast(CAMPAIGN_ACTIONS[action].done);
    } catch (error) {
      toast(campaignFailure(action, error));
    } finally {
      setWorking(null);
    }
  }

  const turnOn = () =>
    run('settings', 'enable', () => api.patchSettings({ seasonal_campaigns_enabled: true }), SETTINGS_KEY);
  const draftMoments = () => run(DRAFTING, 'draft', () => api.draftSeasonalCampaigns(), SEASONAL_CAMPAIGNS_PATH);

  function save(campaign: Campaign) {
    const edit = edits[campaign.id];
    if (!edit || !isEdited(campaign, edit)) return;
    void run(campaign.id, 'save', () => api.updateSeasonalCampaign(campaign.id, edit), SEASONAL_CAMPAIGNS_PATH);
  }

  const list = campaignsOf(drafts.data);
  const drafting = working === DRAFTING;
  let body;
  if (drafts.data === undefined && !drafts.error) body = <Thinking />;
  else if (!enabled) {
    body = (
      <PageState
        kind="empty"
        title="Seasonal drafts are off"
        description="Turn them on to prepare emails for past customers. Nothing sends until you approve."
        action={
          <Button disabled={working !== null} onClick={() => void turnOn()}>
            Turn on seasonal drafts
          </Button>
        }
      />
    );
  } else {
    const draftButton = (
      <Button disabled={working !== null} onClick={() => void draftMoments()}>
        {drafting ? 'Drafting…' : 'Draft upcoming moments'}
      </Button>
    );
    body = (
      <>
        <div className="flex justify-end">{draftButton}</div>
        {drafting ? (
          <Thinking />
        ) : list.length === 0 ? (
          <PageState
            kind="empty"
            title="No seasonal drafts right now"
            description="Ruvo prepares them about two weeks before each industry moment."
            action={draftButton}
          />
        ) : (
          list.map((campaign) => (
            <SeasonalCard
              key={campaign.id}
              campaign={campaign}
              edit={edits[campaign.id] ?? editOf(campaign)}
              busy={working === campaign.id}
              onEdit={(edit) => setEdits((current) => ({ ...current, [campaign.id]: edit }))}
              onSave={() => save(campaign)}
              onApprove={() =>
                void run(
                  campaign.id,
                  'approve',
                  () => api.approveSeasonalCampaign(campaign.id),
                  SEASONAL_CAMPAIGNS_PATH,
                )
              }
              onSend={() =>
                void run(
                  campaign.id,
                  'seasonalSend',
                  () => api.sendSeasonalCampaign(campaign.id),
                  SEASONAL_CAMPAIGNS_PATH,
                )
              }
            />
          ))
        )}
      </>
    );
  }

  return (
    <section aria-labelledby="seasonal-heading" data-seasonal="" className="flex flex-col gap-3">
      <h2 id="seasonal-heading" className="ruvo-eyebrow">
        Seasonal drafts
      </h2>
      {body}
    </section>
  );
}

function SeasonalCard({
  campaign,
  edit,
  busy,
  onEdit,
  onSave,
  onApprove,
  onSend,
}: {
  campaign: Campaign;
  edit: SeasonalEdit;
  busy: boolean;
  onEdit(edit: SeasonalEdit): void;
  onSave(): void;
  onApprove(): void;
  onSend(): void;
}) {
  return (
    <article data-seasonal-draft={campaign.id} className="ruvo-glass flex flex-col gap-3 p-5">
      <CampaignTitle campaign={campaign} />
      {isEditable(campaign) ? (
        <>
          <SettingsField label="Subject">
            <SettingsInput
              value={edit.subject}
              onChange={(event) => onEdit({ ...edit, subject: event.target.value })}
            />
          </SettingsField>
          <SettingsField label="Body">
            <textarea
              rows={5}
              className="ruvo-field w-full px-3 py-2 text-body"
              value={edit.body}
              onChange={(event) => onEdit({ ...edit, body: event.target.value })}
            />
          </SettingsField>
          {campaign.sms_draft ? (
            <p className="text-label text-ruvo-text-muted">SMS draft stays here until carrier approval.</p>
          ) : null}
          <div className="flex flex-wrap justify-end gap-2">
            <Button kind="ghost" disabled={busy} onClick={onSave}>
              Save edits
            </Button>
            {isApproved(campaign) ? (
              <Button disabled={busy} onClick={onSend}>
                Send email
              </Button>
            ) : (
              <Button disabled={busy} onClick={onApprove}>
                Approve
              </Button>
            )}
          </div>
        </>
      ) : (
        <CampaignFigures campaign={campaign} />
      )}
    </article>
  );
}
