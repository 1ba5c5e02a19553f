'use client';

import { useRef, useState, type FormEvent } from 'react';
import { AddonSettingsPageShell } from '@/components/settings/settings-page-shell';
import { Button } from '@/components/ui/button';
import { Card, SectionCard } from '@/components/ui/card';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { MailLink } from '@/components/ui/mail-link';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import { withNewWorkflow, workflowItems } from '@/lib/addons/payload';
import { deployment } from '@/lib/deployment';
import { localDateTime } from '@/lib/local-time';
import { AddonSkeleton } from './addon-parts';
import { useAddon } from './use-addon';

const STEPS = [
  'Brief what should happen and when.',
  'Strategist returns a draft + clarifying questions.',
  'Shadow pilot for a week, then live.',
];

/** Custom workflows: the briefs sent so far, and a new one for the strategists' queue. */
export function WorkflowsScreen() {
  const toast = useToast();
  const addon = useAddon('workflows');
  const items = workflowItems(addon.payload);
  const [brief, setBrief] = useState('');
  const [submitting, setSubmitting] = useState(false);
  const busy = useRef(false);

  async function onSubmit(event: FormEvent) {
    event.preventDefault();
    if (busy.current || brief.trim() === '') return;
    busy.current = true;
    setSubmitting(true);
    try {
      await api.patchAddonSettings('workflows', withNewWorkflow(items, brief, new Date()));
      setBrief('');
      toast({
        kind: 'success',
        title: 'Workflow brief submitted',
        description: 'A strategist will reply within two business days.',
      });
      await addon.reread();
    } catch (error) {
      toast({
        kind: 'error',
        title: "Couldn't submit brief",
        description: apiMessageOr(error, 'Try again in a moment.'),
      });
    } finally {
      busy.current = false;
      setSubmitting(false);
    }
  }

  return (
    <AddonSettingsPageShell
      eyebrow="Add-on · Custom workflows"
      title="Bespoke automation, your way."
      kicker="A strategist drafts each workflow with you, then our team wires it up. Briefs you submit here join that queue -- they do not start running on their own."
    >
      <div data-screen="settings-workflows" className="flex flex-col gap-4">
        {addon.loading ? (
          <AddonSkeleton />
        ) : items.length === 0 ? (
          <EmptyStateCard
            title="No custom workflows yet."
            description="Brief us in plain English — what should happen, when, and who gets paged. A strategist replies within two business days with a draft."
          />
        ) : (
          <SectionCard title="Your workflows">
            <ul className="flex flex-col divide-y divide-ruvo-rule">
              {items.map((item) => (
                <li key={item.id} data-workflow={item.id} className="flex items-start justify-between gap-3 py-3">
                  <span className="flex min-w-0 flex-col">
                    <span className="text-body text-ruvo-text">{item.brief}</span>
                    <span className="text-label text-ruvo-text-secondary">{localDateTime(item.created_at)}</span>
                  </span>
                  <span className="shrink-0 text-label text-ruvo-text-muted">{item.status}</span>
                </li>
              ))}
            </ul>
          </SectionCard>
        )}
        <div className="grid gap-3 md:grid-cols-2">
          <Card tone="ledger">
            <form onSubmit={(event) => void onSubmit(event)} className="flex flex-col gap-3">
              <h2 className="ruvo-eyebrow">Request a new one</h2>
              <p className="text-body text-ruvo-text-secondary">
                Drop a one-paragraph brief. We try it internally for a week before anything goes live.
              </p>
              <textarea
                name="brief"
                aria-label="Workflow brief"
                rows={4}
                placeholder="When a high-value lead says they're comparing quotes, page the owner and hold the thread…"
                value={brief}
                onChange={(event) => setBrief(event.target.value)}
                className="ruvo-field px-3 py-2"
              />
              <Button type="submit" className="self-start" disabled={submitting || brief.trim() === ''}>
                {submitting ? 'Submitting…' : 'Brief a new workflow'}
              </Button>
            </form>
          </Card>
          <Card>
            <h2 className="ruvo-eyebrow">Steps</h2>
            <ol className="mt-2 flex flex-col gap-1 text-body text-ruvo-text">
              {STEPS.map((step, index) => (
                <li key={step}>
                  {index + 1}. {step}
                </li>
              ))}
            </ol>
            <p className="mt-3 text-label text-ruvo-text-secondary">
              Rather write it out?{' '}
              <MailLink
                address={deployment.mailboxes.workflow_requests}
                className="text-ruvo-brass hover:text-ruvo-text"
              />
            </p>
          </Card>
        </div>
      </div>
    </AddonSettingsPageShell>
  );
}
