'use client';

import { Loader2 } from 'lucide-react';
import useSWR from 'swr';
import { useUser } from '@/components/auth/use-auth-store';
import { Button } from '@/components/ui/button';
import { Card, SectionCard } from '@/components/ui/card';
import { useToast } from '@/components/ui/toast';
import { serviceDownloadDeps } from '@/lib/list-tools/export';
import { fetchKey } from '@/lib/fetch-key';
import { canExportData, DELETION_KEY, DELETION_REFRESH_MS, exportWorkspaceWith } from '@/lib/settings/privacy';
import { SettingsPageShell } from '../settings-page-shell';
import { useBusyAction } from '../use-busy-action';
import { DeletionCard } from './deletion-card';

const SHELL = {
  title: 'Your data, your terms',
  eyebrow: 'Privacy',
  subtitle: 'Everything Ruvo knows about your workspace, downloadable in one click.',
};

/** Downloads the workspace's archive, and schedules, shows and cancels the deletion of the whole account. */
export function PrivacyScreen() {
  const role = useUser()?.role ?? null;
  const status = useSWR(DELETION_KEY, fetchKey, { refreshInterval: DELETION_REFRESH_MS, shouldRetryOnError: false });
  return (
    <SettingsPageShell {...SHELL}>
      <div data-screen="settings-privacy" className="flex flex-col gap-4">
        <ExportCard allowed={canExportData(role)} />
        <ArchiveCard />
        {status.data !== undefined ? (
          <DeletionCard role={role} value={status.data} onChanged={() => status.mutate()} />
        ) : null}
      </div>
    </SettingsPageShell>
  );
}

function ExportCard({ allowed }: { allowed: boolean }) {
  const push = useToast();
  const { busy, run } = useBusyAction();
  const download = () =>
    void run('export', async () => {
      try {
        await exportWorkspaceWith(serviceDownloadDeps());
      } catch (error) {
        const message = error instanceof Error && error.message ? error.message : '';
        push({
          kind: 'error',
          title: "Couldn't build export",
          description: message || 'Try again in a minute or contact support.',
        });
        return;
      }
      push({ kind: 'success', title: 'Export ready', description: 'Your archive started downloading.' });
    });
  return (
    <SectionCard title="Export">
      <div className="flex flex-col gap-3">
        <h3 className="text-body font-semibold text-ruvo-text">Download a copy of your workspace data</h3>
        <p className="whitespace-pre-wrap text-body text-ruvo-text-secondary">
          {
            'Includes team members, customer roster, conversation transcripts, appointments, notifications, and recent invoices.  CSV + JSON formats — no proprietary blobs.'
          }
        </p>
        <div>
          <Button disabled={!allowed || busy !== null} onClick={download}>
            {busy ? (
              <>
                <Loader2 aria-hidden="true" className="size-4 animate-spin" />
                Building export…
              </>
            ) : (
              'Download my data'
            )}
          </Button>
        </div>
        {allowed ? null : (
          <p className="text-label text-ruvo-text-secondary">
            Only the workspace owner or a billing admin can export data.
          </p>
        )}
      </div>
    </SectionCard>
  );
}

function ArchiveCard() {
  return (
    <Card tone="ledger">
      <h3 className="mb-2 text-body font-semibold text-ruvo-text">What’s in the archive?</h3>
      <p className="text-body text-ruvo-text-secondary">
        A single zip file you can open in Excel, Numbers, or any spreadsheet app. It contains everything Ruvo has stored
        for your workspace:
      </p>
      <ul className="my-2 list-disc pl-5 text-body text-ruvo-text-secondary">
        <li>Workspace settings, your business profile, and your active subscription.</li>
        <li>Team members, customers, conversations, messages, and appointments.</li>
        <li>Notification history and your recent invoices.</li>
      </ul>
      <p className="text-label text-ruvo-text-muted">
        Files inside the zip are CSV (spreadsheet) and JSON. Tech folks can use both; non-tech folks can just open the
        CSVs.
      </p>
    </Card>
  );
}
