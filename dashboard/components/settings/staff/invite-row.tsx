'use client';

import { Button } from '@/components/ui/button';
import { api } from '@/lib/api';
import { inviteLine, inviteState, type StaffInvite } from '@/lib/settings/staff';
import { useBusyAction } from '../use-busy-action';
import { Badge } from './badge';
import { useStaffAction } from './staff-action';

/** One invitation: its address and state, when it was sent and runs out; a pending one can be revoked. */
export function InviteRow({ invite, onChanged }: { invite: StaffInvite; onChanged: () => Promise<unknown> }) {
  const { busy, run } = useBusyAction();
  const act = useStaffAction();
  const state = inviteState(invite);
  const revoke = () =>
    void run('revoke', () =>
      act(
        () => api.revokeStaffInvite(invite.id),
        {
          success: {
            kind: 'success',
            title: 'Invite revoked',
            description: `${invite.email} can no longer use this link.`,
          },
          errorTitle: "Couldn't revoke invite",
        },
        onChanged,
      ),
    );
  return (
    <li data-invite={invite.id} className="ruvo-ledger-row flex flex-wrap items-center justify-between gap-3 py-3">
      <div className="flex min-w-0 flex-col gap-0.5">
        <span className="flex flex-wrap items-center gap-2 text-body text-ruvo-text">
          <span className="break-words">{invite.email}</span>
          <Badge>{state}</Badge>
        </span>
        <span className="text-label text-ruvo-text-secondary">{inviteLine(invite)}</span>
      </div>
      {state === 'Pending' ? (
        <Button
          kind="ghost"
          aria-label={`Revoke the invite for ${invite.email}`}
          disabled={busy !== null}
          onClick={revoke}
        >
          Revoke
        </Button>
      ) : null}
    </li>
  );
}
