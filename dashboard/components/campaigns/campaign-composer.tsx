'use client';

import { useRef, useState } from 'react';
import { SettingsField, SettingsInput } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import {
  CAMPAIGN_SENT,
  campaignBody,
  campaignFailure,
  campaignId,
  EMPTY_CAMPAIGN,
  stepFilled,
} from '@/lib/campaigns/campaign-rules';
import {
  CAMPAIGN_STEPS,
  nextCampaignStep,
  previousCampaignStep,
  type CampaignStep,
} from '@/lib/campaigns/composer-steps';
import type { CampaignDraft } from '@/lib/campaigns/types';

const STEP_TEXTS: Record<CampaignStep, { title: string; hint: string }> = {
  name: { title: 'What’s this email called?', hint: 'Only you see the name.' },
  message: { title: 'What should it say?', hint: 'Subject and body go to the customer.' },
  review: { title: 'Send it?', hint: 'Ruvo emails people in your book who have not opted out.' },
};

const TEXTAREA = 'ruvo-field w-full px-3 py-2 text-body';

/** The three-step e-mail composer; only its last step's button sends. */
export function CampaignComposer({
  initial,
  onSent,
}: {
  initial: { draft: CampaignDraft; step: CampaignStep };
  onSent: () => void;
}) {
  const toast = useToast();
  const [draft, setDraft] = useState(initial.draft);
  const [step, setStep] = useState<CampaignStep>(initial.step);
  const [sending, setSending] = useState(false);
  const running = useRef(false);
  const set = (patch: Partial<CampaignDraft>) => setDraft((current) => ({ ...current, ...patch }));
  const texts = STEP_TEXTS[step];
  const previous = previousCampaignStep(step);

  function next() {
    const following = nextCampaignStep(step);
    if (following && stepFilled(step, draft)) setStep(following);
  }

  async function send() {
    if (running.current || !stepFilled('review', draft)) return;
    running.current = true;
    setSending(true);
    try {
      await api.sendCampaign(campaignId(await api.createCampaign(campaignBody(draft))));
      onSent();
      setDraft(EMPTY_CAMPAIGN);
      setStep('name');
      toast(CAMPAIGN_SENT);
    } catch (error) {
      toast(campaignFailure('send', error));
    } finally {
      running.current = false;
      setSending(false);
    }
  }

  return (
    <form
      data-composer={step}
      className="ruvo-glass flex flex-col gap-4 p-5"
      onSubmit={(event) => {
        // Enter in a field only moves on: the campaign goes out from the last step's button alone.
        event.preventDefault();
        if (step !== 'review') next();
      }}
    >
      <p className="ruvo-eyebrow">
        Step {CAMPAIGN_STEPS.indexOf(step) + 1} of {CAMPAIGN_STEPS.length}
      </p>
      <div className="flex flex-col gap-1">
        <h2 className="ruvo-serif text-heading text-ruvo-text">{texts.title}</h2>
        <p className="text-body text-ruvo-text-secondary">{texts.hint}</p>
      </div>
      {step === 'name' ? (
        <SettingsField label="Name">
          <SettingsInput
            autoFocus
            required
            placeholder="Spring tune-up"
            value={draft.name}
            onChange={(event) => set({ name: event.target.value })}
          />
        </SettingsField>
      ) : null}
      {step === 'message' ? (
        <>
          <SettingsField label="Subject">
            <SettingsInput
              autoFocus
              required
              placeholder="Subject"
              value={draft.subject}
              onChange={(event) => set({ subject: event.target.value })}
            />
          </SettingsField>
          <SettingsField label="Message">
            <textarea
              required
              rows={6}
              placeholder="Message"
              className={TEXTAREA}
              value={draft.body}
              onChange={(event) => set({ body: event.target.value })}
            />
          </SettingsField>
        </>
      ) : null}
      {step === 'review' ? (
        <dl data-review="" className="flex flex-col gap-3 text-body">
          {(
            [
              ['Name', draft.name],
              ['Subject', draft.subject],
              ['Message', draft.body],
            ] as const
          ).map(([label, value]) => (
            <div key={label} className="flex flex-col gap-1">
              <dt className="ruvo-eyebrow">{label}</dt>
              <dd className="whitespace-pre-line text-ruvo-text">{value}</dd>
            </div>
          ))}
        </dl>
      ) : null}
      <div className="flex justify-end gap-2">
        {previous ? (
          <Button kind="ghost" onClick={() => setStep(previous)} disabled={sending}>
            Back
          </Button>
        ) : null}
        {step === 'review' ? (
          <Button disabled={sending} onClick={() => void send()}>
            {sending ? 'Sending…' : 'Send email'}
          </Button>
        ) : (
          <Button type="submit">Next</Button>
        )}
      </div>
    </form>
  );
}
