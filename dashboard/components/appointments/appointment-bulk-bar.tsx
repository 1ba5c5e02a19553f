'use client';

import { BulkAssign } from '@/components/list-tools/bulk-assign';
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
  return (
    <SelectionBar count={count} onClear={onClear}>
      <Button kind="ghost" disabled={busy} onClick={() => onAction({ action: 'cancel' })}>
        Cancel
      </Button>
      <BulkAssign
        id="bulk-appointment-assignee"
        busy={busy}
        onAssign={(userId) => onAction({ action: 'assign', assigned_to_user_id: userId })}
      />
      <Button kind="ghost" onClick={onExport}>
        Export selected
      </Button>
    </SelectionBar>
  );
}
