'use client';

import { useState } from 'react';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { api } from '@/lib/api';
import { SAVING_LABEL } from '@/lib/settings/save';
import { rotationBody, rotationOptionLabel, WEEKDAYS, type Rotation, type StaffMember } from '@/lib/settings/staff';
import { SettingsField, SettingsSelect } from '../settings-field';
import { useBusyAction } from '../use-busy-action';
import { useStaffAction } from './staff-action';

const OWNER_NUMBER = '';
const dayLabel = (day: string) => day.charAt(0).toUpperCase() + day.slice(1);

/** Who covers each weekday when nobody is marked on call; starts from the loaded rotation, saved whole. */
export function RotationCard({
  members,
  rotation,
  onSaved,
}: {
  members: StaffMember[];
  rotation: Rotation;
  onSaved: () => Promise<unknown>;
}) {
  const [days, setDays] = useState<Rotation>(rotation);
  const { busy, run } = useBusyAction();
  const act = useStaffAction();
  const save = () =>
    void run('rotation', () =>
      act(
        () => api.setOnCallRotation(rotationBody(days)),
        {
          success: {
            kind: 'success',
            title: 'Rotation saved',
            description: 'Alerts go to whoever covers today, unless someone is marked on call.',
          },
          errorTitle: "Couldn't save rotation",
        },
        onSaved,
      ),
    );
  return (
    <SectionCard title="Weekly on-call rotation">
      <p className="mb-3 text-body text-ruvo-text-secondary">
        Used when nobody has the On call pill flipped. More than one person can be on call at once — a handover pages
        everyone covering.
      </p>
      <div data-rotation="" className="grid gap-3 md:grid-cols-2">
        {WEEKDAYS.map((day) => (
          <SettingsField key={day} label={dayLabel(day)}>
            <SettingsSelect
              name={day}
              value={days[day] ?? OWNER_NUMBER}
              onChange={(event) => setDays({ ...days, [day]: event.target.value || null })}
            >
              <option value={OWNER_NUMBER}>Owner number</option>
              {members.map((member) => (
                <option key={member.id} value={member.id}>
                  {rotationOptionLabel(member)}
                </option>
              ))}
            </SettingsSelect>
          </SettingsField>
        ))}
      </div>
      <div className="mt-4 flex justify-end">
        <Button disabled={busy !== null} onClick={save}>
          {busy ? SAVING_LABEL : 'Save rotation'}
        </Button>
      </div>
    </SectionCard>
  );
}
