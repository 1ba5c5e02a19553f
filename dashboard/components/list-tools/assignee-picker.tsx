'use client';

import type { SyntheticEvent } from 'react';
import { memberLabel } from '@/lib/list-tools/staff-directory';
import { useStaffDirectory } from './use-staff-directory';

export interface AssigneePickerProps {
  value: string | null;
  onChange(memberId: string | null): void;
  disabled?: boolean;
  id?: string;
}

const UNASSIGNED = '';
const stop = (event: SyntheticEvent) => event.stopPropagation();

/** "Assigned to": "Unassigned" or a staff member; absent until the directory has loaded, and after a failure. */
export function AssigneePicker({ value, onChange, disabled, id }: AssigneePickerProps) {
  const { data: members, error } = useStaffDirectory();
  if (!members || error) return null;
  const known = value === null || members.some((member) => member.id === value);
  return (
    // Clicks inside the picker stay with it: the row around it must not open or toggle.
    <span onClick={stop} onKeyDown={stop} className="inline-flex">
      <select
        id={id}
        aria-label="Assigned to"
        value={value ?? UNASSIGNED}
        disabled={disabled}
        onClick={stop}
        onChange={(event) => {
          event.stopPropagation();
          onChange(event.target.value === UNASSIGNED ? null : event.target.value);
        }}
        className="ruvo-field min-h-9 px-2 py-1 text-body"
      >
        <option value={UNASSIGNED}>Unassigned</option>
        {known ? null : <option value={value ?? UNASSIGNED}>Another staff member</option>}
        {members.map((member) => (
          <option key={member.id} value={member.id}>
            {memberLabel(member)}
          </option>
        ))}
      </select>
    </span>
  );
}
