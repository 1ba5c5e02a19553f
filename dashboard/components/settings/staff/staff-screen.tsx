'use client';

import { useState } from 'react';
import useSWR from 'swr';
import { useUser } from '@/components/auth/use-auth-store';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { canManageStaff, OWNER_ONLY_BODY, OWNER_ONLY_TITLE } from '@/lib/auth';
import { fetchKey } from '@/lib/fetch-key';
import { membersSubtitle, STAFF_KEY, staffOverview } from '@/lib/settings/staff';
import { SettingsPageShell } from '../settings-page-shell';
import { SettingsReadState } from '../settings-read-state';
import { AboutRoles } from './about-roles';
import { InviteDialog } from './invite-dialog';
import { InviteRow } from './invite-row';
import { MemberRow } from './member-row';
import { RotationCard } from './rotation-card';

const SHELL = { title: 'Staff access', eyebrow: 'Team' };

/** The team of the workspace for an owner or manager; anyone else is sent to the owner and nothing is read. */
export function StaffScreen() {
  const user = useUser();
  if (!canManageStaff(user?.role)) {
    return (
      <SettingsPageShell {...SHELL}>
        <EmptyStateCard title={OWNER_ONLY_TITLE} description={OWNER_ONLY_BODY} />
      </SettingsPageShell>
    );
  }
  return <StaffOverviewScreen viewerRole={user?.role ?? null} />;
}

function StaffOverviewScreen({ viewerRole }: { viewerRole: string | null }) {
  const read = useSWR(STAFF_KEY, fetchKey, { revalidateOnFocus: false, shouldRetryOnError: false });
  const [inviting, setInviting] = useState(false);
  const reload = async () => {
    await read.mutate();
  };

  if (read.data === undefined) {
    return (
      <SettingsReadState
        shell={SHELL}
        failed={Boolean(read.error)}
        errorTitle="Couldn't load your team"
        onRetry={() => void read.mutate()}
      />
    );
  }
  const overview = staffOverview(read.data);
  const manages = canManageStaff(viewerRole);

  return (
    <SettingsPageShell {...SHELL} subtitle={membersSubtitle(overview.members.length)}>
      <div data-screen="settings-staff" className="flex flex-col gap-4">
        <section className="ruvo-ledger flex flex-col gap-3 p-4" aria-label="Team members">
          <div className="flex flex-wrap items-center justify-between gap-3">
            <h2 className="ruvo-eyebrow">Team members</h2>
            <Button onClick={() => setInviting(true)}>Invite teammate</Button>
          </div>
          {overview.members.length === 0 ? (
            <EmptyStateCard title="No team members yet" description="Invite a teammate to see them listed here." />
          ) : (
            <ul className="flex flex-col">
              {overview.members.map((member) => (
                <MemberRow key={member.id} member={member} viewerRole={viewerRole} onChanged={reload} />
              ))}
            </ul>
          )}
        </section>
        {manages ? (
          <RotationCard
            key={JSON.stringify(overview.on_call_rotation)}
            members={overview.members}
            rotation={overview.on_call_rotation}
            onSaved={reload}
          />
        ) : null}
        {overview.invites.length > 0 ? (
          <SectionCard title="Pending invitations">
            <ul className="flex flex-col">
              {overview.invites.map((invite) => (
                <InviteRow key={invite.id} invite={invite} onChanged={reload} />
              ))}
            </ul>
          </SectionCard>
        ) : null}
        <AboutRoles />
      </div>
      <InviteDialog open={inviting} onClose={() => setInviting(false)} onInvited={reload} />
    </SettingsPageShell>
  );
}
