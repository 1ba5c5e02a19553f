'use client';

import { BulkAssign } from '@/components/list-tools/bulk-assign';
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
  return (
    <SelectionBar count={count} onClear={onClear}>
      <Button kind="ghost" disabled={busy} onClick={() => onAction({ action: 'mark_done' })}>
        Mark done
      </Button>
      <Button kind="ghost" disabled={busy} onClick={() => onAction({ action: 'set_mode', mode: 'human' })}>
        Take over
      </Button>
      <BulkAssign
        id="bulk-assignee"
        busy={busy}
        onAssign={(userId) => onAction({ action: 'assign', assigned_to_user_id: userId })}
      />
      <Button kind="ghost" onClick={onExport}>
        Export selected
      </Button>
    </SelectionBar>
  );
}
