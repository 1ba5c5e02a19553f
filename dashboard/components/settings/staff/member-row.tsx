'use client';

import { Trash2 } from 'lucide-react';
import { useState } from 'react';
import { Button } from '@/components/ui/button';
import { ConfirmDialog } from '@/components/ui/confirm-dialog';
import { api } from '@/lib/api';
import { canManageStaff } from '@/lib/auth';
import {
  ASSIGNABLE_ROLES,
  canEditMember,
  memberDetail,
  memberName,
  onCallToast,
  roleLabel,
  type StaffMember,
} from '@/lib/settings/staff';
import { SettingsSelect } from '../settings-field';
import { useBusyAction } from '../use-busy-action';
import { Badge } from './badge';
import { useStaffAction } from './staff-action';

/** One member: who, how alerts reach them, and what the viewer may change; one busy flag for all its actions. */
export function MemberRow({
  member,
  viewerRole,
  onChanged,
}: {
  member: StaffMember;
  viewerRole: string | null;
  onChanged: () => Promise<unknown>;
}) {
  const { busy, run } = useBusyAction();
  const act = useStaffAction();
  const [confirming, setConfirming] = useState(false);
  const name = memberName(member);
  const editable = canEditMember(viewerRole, member);

  const flipOnCall = () =>
    void run('on-call', () =>
      act(
        () => api.setStaffOnCall(member.id, !member.on_call),
        { success: onCallToast(member, !member.on_call), errorTitle: "Couldn't change who is on call" },
        onChanged,
      ),
    );

  const changeRole = (role: string) => {
    if (role === member.role) return;
    void run('role', () =>
      act(
        () => api.changeStaffRole(member.id, role),
        {
          success: {
            kind: 'success',
            title: 'Role updated',
            description: `${member.email} is now a ${roleLabel(role)}.`,
          },
          errorTitle: "Couldn't update role",
        },
        onChanged,
      ),
    );
  };

  const remove = () =>
    void run('remove', async () => {
      const removed = await act(
        () => api.removeStaff(member.id),
        {
          success: {
            kind: 'success',
            title: 'Removed',
            description: `${member.email} has been removed from the workspace.`,
          },
          errorTitle: "Couldn't remove teammate",
        },
        onChanged,
      );
      if (removed) setConfirming(false);
    });

  return (
    <li
      data-member={member.id}
      className="ruvo-ledger-row flex flex-wrap items-center justify-between gap-3 py-3"
      aria-busy={busy !== null}
    >
      <div className="flex min-w-0 flex-col gap-0.5">
        <span className="flex flex-wrap items-center gap-2 text-body text-ruvo-text">
          <span className="break-words font-semibold">{name}</span>
          {member.is_you ? <Badge>You</Badge> : null}
        </span>
        <span className="break-words text-label text-ruvo-text-secondary">{memberDetail(member)}</span>
      </div>
      <div className="flex flex-wrap items-center gap-2">
        {canManageStaff(viewerRole) ? (
          <Button
            kind={member.on_call ? 'primary' : 'ghost'}
            aria-pressed={member.on_call}
            title={member.on_call ? 'Alerts currently go to this person' : 'Send alerts to this person'}
            disabled={busy !== null}
            onClick={flipOnCall}
          >
            {member.on_call ? 'On call' : 'Off call'}
          </Button>
        ) : member.on_call ? (
          <Badge>On call</Badge>
        ) : null}
        {member.on_call && !member.phone ? (
          <Badge tone="warn" title="Alerts fall back to the owner until this person adds a number on their profile">
            No number
          </Badge>
        ) : null}
        {editable ? (
          <>
            <SettingsSelect
              aria-label={`Role for ${member.email}`}
              className="w-auto"
              value={member.role}
              disabled={busy !== null}
              onChange={(event) => changeRole(event.target.value)}
            >
              {(ASSIGNABLE_ROLES as readonly string[]).includes(member.role) ? null : (
                <option value={member.role}>{roleLabel(member.role)}</option>
              )}
              {ASSIGNABLE_ROLES.map((role) => (
                <option key={role} value={role}>
                  {roleLabel(role)}
                </option>
              ))}
            </SettingsSelect>
            <Button
              kind="ghost"
              title="Remove teammate"
              aria-label={`Remove ${member.email}`}
              disabled={busy !== null}
              onClick={() => setConfirming(true)}
            >
              <Trash2 aria-hidden="true" className="size-4" />
            </Button>
          </>
        ) : (
          <Badge>{roleLabel(member.role)}</Badge>
        )}
      </div>
      <ConfirmDialog
        open={confirming}
        title="Remove this teammate?"
        description={`${member.email} will lose access immediately.`}
        confirmLabel="Remove"
        danger
        busy={busy === 'remove'}
        onConfirm={remove}
        onClose={() => setConfirming(false)}
      />
    </li>
  );
}
