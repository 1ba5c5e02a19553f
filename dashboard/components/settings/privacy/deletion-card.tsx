'use client';

import { Loader2 } from 'lucide-react';
import { useState, type FormEvent } from 'react';
import { Button } from '@/components/ui/button';
import { Card } from '@/components/ui/card';
import { Modal } from '@/components/ui/modal';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { deployment } from '@/lib/deployment';
import {
  accountDeletion,
  canScheduleDeletion,
  deletionBody,
  deletionConfirmed,
  pendingLine,
} from '@/lib/settings/privacy';
import { saveErrorToast } from '@/lib/settings/save';
import { SettingsField, SettingsInput } from '../settings-field';
import { useBusyAction } from '../use-busy-action';

const TRY_AGAIN = 'Try again in a moment.';

/** The account's deletion: the warning and the dialog that schedules it, or the pending notice that cancels it. */
export function DeletionCard({
  role,
  value,
  onChanged,
}: {
  role: string | null;
  value: unknown;
  onChanged: () => Promise<unknown>;
}) {
  const push = useToast();
  const status = accountDeletion(value);
  const owner = canScheduleDeletion(role);
  const [open, setOpen] = useState(false);
  const { busy, run } = useBusyAction();

  const cancel = () =>
    void run('cancel', async () => {
      try {
        await api.cancelAccountDeletion();
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: "Couldn't cancel deletion", errorFallback: TRY_AGAIN }));
        return;
      }
      push({
        kind: 'success',
        title: 'Deletion cancelled',
        description: 'Your workspace is safe.  No data has been removed.',
      });
      await onChanged();
    });

  if (status.pending) {
    return (
      <section
        data-deletion="pending"
        className="rounded-(--radius-lg) border border-ruvo-crit bg-ruvo-crit/10 p-4 md:p-5"
      >
        <h3 className="mb-2 text-body font-semibold text-ruvo-crit">Account deletion scheduled</h3>
        <p className="text-body text-ruvo-text">{pendingLine(status)}</p>
        <p className="mt-2 text-body text-ruvo-text-secondary">
          Until then your data stays available — download an export above if you want a personal copy, and cancel the
          deletion if this was a mistake.
        </p>
        <div className="mt-3">
          {owner ? (
            <Button disabled={busy !== null} onClick={cancel}>
              {busy ? 'Cancelling…' : 'Cancel deletion'}
            </Button>
          ) : (
            <p className="text-label text-ruvo-text-secondary">
              Only the workspace owner can cancel a pending deletion.
            </p>
          )}
        </div>
      </section>
    );
  }

  const privacy = deployment.mailboxes.privacy;
  return (
    <Card tone="ledger">
      <div data-deletion="none" className="flex flex-col gap-3">
        <h3 className="text-body font-semibold text-ruvo-text">Delete this account</h3>
        <p className="text-body text-ruvo-text-secondary">
          Permanently erases every record stored for the workspace — team members, customers, conversations,
          appointments, invoices, and settings. We hold the data for a {status.grace_days}-day grace period so you can
          change your mind; after that the wipe is irreversible.
        </p>
        {owner ? (
          <div>
            <Button kind="danger" onClick={() => setOpen(true)}>
              Delete account…
            </Button>
          </div>
        ) : (
          <p className="text-label text-ruvo-text-secondary">
            Only the workspace owner can schedule account deletion. Email{' '}
            <a className="text-ruvo-brass underline" href={`mailto:${privacy}`}>
              {privacy}
            </a>{' '}
            if you need to request deletion through support.
          </p>
        )}
      </div>
      <DeletionDialog
        open={open}
        graceDays={status.grace_days}
        onClose={() => setOpen(false)}
        onScheduled={onChanged}
      />
    </Card>
  );
}

function DeletionDialog({
  open,
  graceDays,
  onClose,
  onScheduled,
}: {
  open: boolean;
  graceDays: number;
  onClose: () => void;
  onScheduled: () => Promise<unknown>;
}) {
  const push = useToast();
  const [reason, setReason] = useState('');
  const [typed, setTyped] = useState('');
  const { busy, run } = useBusyAction();
  const confirmed = deletionConfirmed(typed);

  const close = () => {
    if (busy) return;
    setReason('');
    setTyped('');
    onClose();
  };

  const schedule = (event: FormEvent) => {
    event.preventDefault();
    if (!confirmed) return;
    void run('schedule', async () => {
      try {
        await api.scheduleAccountDeletion(deletionBody(reason));
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: "Couldn't schedule deletion", errorFallback: TRY_AGAIN }));
        return;
      }
      push({
        kind: 'success',
        title: 'Deletion scheduled',
        description: `We'll erase your workspace in ${graceDays} days unless you cancel.`,
      });
      setReason('');
      setTyped('');
      onClose();
      await onScheduled();
    });
  };

  return (
    <Modal
      open={open}
      onClose={close}
      dismissable={busy === null}
      title="Delete this workspace?"
      description={`Schedules a permanent wipe ${graceDays} days from now. You can cancel any time before then.`}
    >
      <form className="flex flex-col gap-4" onSubmit={schedule}>
        <p role="note" className="rounded-(--radius-md) border border-ruvo-warn px-3 py-2 text-body text-ruvo-warn">
          This will eventually remove every customer, conversation, appointment, and invoice we have for your workspace.
          Stripe subscriptions are cancelled at the end of the grace window.
        </p>
        <SettingsField label="Why are you leaving? (optional)">
          <textarea
            className="ruvo-field min-h-24 w-full px-3 py-2 text-body"
            maxLength={2000}
            placeholder="Helps us improve — never shown to anyone outside Ruvo."
            value={reason}
            onChange={(event) => setReason(event.target.value)}
          />
        </SettingsField>
        <SettingsField
          label={
            <>
              Type <strong>DELETE</strong> to confirm
            </>
          }
        >
          <SettingsInput autoComplete="off" value={typed} onChange={(event) => setTyped(event.target.value)} />
        </SettingsField>
        <div className="flex justify-end gap-2">
          <Button kind="ghost" disabled={busy !== null} onClick={close}>
            Cancel
          </Button>
          <Button type="submit" kind="danger" disabled={!confirmed || busy !== null}>
            {busy ? (
              <>
                <Loader2 aria-hidden="true" className="size-4 animate-spin" />
                Scheduling…
              </>
            ) : (
              'Schedule deletion'
            )}
          </Button>
        </div>
      </form>
    </Modal>
  );
}
