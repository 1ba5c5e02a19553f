'use client';

import { useState } from 'react';
import { AssigneePicker } from '@/components/list-tools/assignee-picker';
import { Button } from '@/components/ui/button';

export interface BulkAssignProps {
  /** The picker's element id, unique on the screen. */
  id: string;
  busy: boolean;
  onAssign(userId: string): void;
}

/** A selection bar's "Assign": the staff picker and the button that hands the selected rows to the one picked. */
export function BulkAssign({ id, busy, onAssign }: BulkAssignProps) {
  const [assignee, setAssignee] = useState<string | null>(null);
  return (
    <>
      <AssigneePicker id={id} value={assignee} onChange={setAssignee} disabled={busy} />
      <Button kind="ghost" disabled={busy || assignee === null} onClick={() => assignee !== null && onAssign(assignee)}>
        Assign
      </Button>
    </>
  );
}
