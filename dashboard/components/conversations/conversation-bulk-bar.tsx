'use client';

import { useState } from 'react';
import { AssigneePicker } from '@/components/list-tools/assignee-picker';
import { SelectionBar } from '@/components/list-tools/selection-bar';
import { Button } from '@/components/ui/button';

export type BulkAction =
  { action: 'mark_done' } | { action: 'set_mode'; mode: 'human' } | { action: 'assign'; assigned_to_user_id: string };

export interface ConversationBulkBarProps {
  count: number;
  busy: boolean;
  onAction(action: BulkAction): void;
  onExport(): void;
  onClear(): void;
}

/** The actions on the selected conversations. */
export function ConversationBulkBar({ count, busy, onAction, onExport, onClear }: ConversationBulkBarProps) {
  const [assignee, setAssignee] = useState<string | null>(null);
  return (
    <SelectionBar count={count} onClear={onClear}>
      <Button kind="ghost" disabled={busy} onClick={() => onAction({ action: 'mark_done' })}>
        Mark done
      </Button>
      <Button kind="ghost" disabled={busy} onClick={() => onAction({ action: 'set_mode', mode: 'human' })}>
        Take over
      </Button>
      <AssigneePicker id="bulk-assignee" value={assignee} onChange={setAssignee} disabled={busy} />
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
