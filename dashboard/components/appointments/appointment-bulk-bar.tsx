'use client';

import { useState } from 'react';
import { AssigneePicker } from '@/components/list-tools/assignee-picker';
import { SelectionBar } from '@/components/list-tools/selection-bar';
import { Button } from '@/components/ui/button';

export type AppointmentBulkAction = { action: 'cancel' } | { action: 'assign'; assigned_to_user_id: string };

export interface AppointmentBulkBarProps {
  count: number;
  busy: boolean;
  onAction(action: AppointmentBulkAction): void;
  onExport(): void;
  onClear(): void;
}

/** The actions on the selected bookings. */
export function AppointmentBulkBar({ count, busy, onAction, onExport, onClear }: AppointmentBulkBarProps) {
  const [assignee, setAssignee] = useState<string | null>(null);
  return (
    <SelectionBar count={count} onClear={onClear}>
      <Button kind="ghost" disabled={busy} onClick={() => onAction({ action: 'cancel' })}>
        Cancel
      </Button>
      <AssigneePicker id="bulk-appointment-assignee" value={assignee} onChange={setAssignee} disabled={busy} />
      <Button
        kind="ghost"
        disabled={busy || assignee === null}
        onClick={() => assignee !== null && onAction({ action: 'assign', assigned_to_user_id: assignee })}
      >
        Assign
      </Button>
      <Button kind="ghost" onClick={onExport}>
        Export selected
      </Button>
    </SelectionBar>
  );
}
