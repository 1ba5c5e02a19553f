'use client';

import { Check, Pencil, Trash2 } from 'lucide-react';
import { useState } from 'react';
import { Button } from '@/components/ui/button';
import { Card } from '@/components/ui/card';
import type { DeepDiveDraftItem } from '@/lib/settings/deep-dive';

export interface ItemEdit {
  title: string;
  body: string;
}

/** One learned item: read, or edited in place when it is the one being edited. */
export function ItemCard({
  item,
  editing,
  busy,
  onEdit,
  onCancel,
  onSave,
  onApprove,
  onDelete,
}: {
  item: DeepDiveDraftItem;
  editing: boolean;
  busy: boolean;
  onEdit: () => void;
  onCancel: () => void;
  onSave: (changes: ItemEdit) => void;
  onApprove: () => void;
  onDelete: () => void;
}) {
  const approved = item.status === 'approved';
  return (
    <Card tone="glass" className="flex flex-col gap-2">
      <div data-deep-dive-item={item.id} className="flex flex-col gap-2">
        {editing ? (
          <ItemEditor item={item} busy={busy} onCancel={onCancel} onSave={onSave} />
        ) : (
          <>
            <div className="flex flex-wrap items-center justify-between gap-2">
              <h4 className="text-body font-semibold text-ruvo-text">{item.title}</h4>
              <span
                className={
                  approved
                    ? 'rounded-full bg-ruvo-ok/15 px-2 py-0.5 text-label text-ruvo-ok'
                    : 'rounded-full bg-ruvo-warn/15 px-2 py-0.5 text-label text-ruvo-warn'
                }
              >
                {approved ? 'Approved' : 'Needs approval'}
              </span>
            </div>
            <p className="whitespace-pre-wrap text-body text-ruvo-text-secondary">{item.body}</p>
            <div className="flex flex-wrap gap-2">
              <Button kind="ghost" onClick={onEdit}>
                <Pencil aria-hidden="true" className="size-4" /> Edit
              </Button>
              {approved ? null : (
                <Button disabled={busy} onClick={onApprove}>
                  <Check aria-hidden="true" className="size-4" /> Approve
                </Button>
              )}
              <Button kind="ghost" disabled={busy} onClick={onDelete}>
                <Trash2 aria-hidden="true" className="size-4" /> Delete
              </Button>
            </div>
          </>
        )}
      </div>
    </Card>
  );
}

function ItemEditor({
  item,
  busy,
  onCancel,
  onSave,
}: {
  item: DeepDiveDraftItem;
  busy: boolean;
  onCancel: () => void;
  onSave: (changes: ItemEdit) => void;
}) {
  const [title, setTitle] = useState(item.title);
  const [body, setBody] = useState(item.body);
  return (
    <>
      <input
        className="ruvo-field min-h-11 w-full px-3 py-2 text-body"
        aria-label="Item title"
        value={title}
        onChange={(event) => setTitle(event.target.value)}
      />
      <textarea
        className="ruvo-field w-full px-3 py-2 text-body"
        rows={4}
        aria-label="Item body"
        value={body}
        onChange={(event) => setBody(event.target.value)}
      />
      <div className="flex flex-wrap gap-2">
        <Button disabled={busy} onClick={() => onSave({ title, body })}>
          Save
        </Button>
        <Button kind="ghost" onClick={onCancel}>
          Cancel
        </Button>
      </div>
    </>
  );
}
