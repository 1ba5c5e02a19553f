'use client';

import { Button } from '@/components/ui/button';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { progressLabel, reviewSections, type DeepDiveDraft } from '@/lib/settings/deep-dive';
import { ItemCard, type ItemEdit } from './item-card';

/** The items learned so far by part, each to edit, approve or delete, and the way to finish the interview. */
export function ReviewPanel({
  draft,
  busy,
  editingId,
  onEdit,
  onCancel,
  onSave,
  onApprove,
  onDelete,
  onComplete,
}: {
  draft: DeepDiveDraft | undefined;
  busy: boolean;
  editingId: string | null;
  onEdit: (id: string) => void;
  onCancel: () => void;
  onSave: (id: string, changes: ItemEdit) => void;
  onApprove: (id: string) => void;
  onDelete: (id: string) => void;
  onComplete: () => void;
}) {
  const sections = reviewSections(draft);
  const finish =
    draft === undefined ? null : draft.status === 'completed' ? (
      <p className="text-body text-ruvo-text-secondary">Interview complete. Only approved items are live.</p>
    ) : (
      <div>
        <Button disabled={busy} onClick={onComplete}>
          Mark interview complete
        </Button>
      </div>
    );
  if (sections.length === 0) {
    return (
      <div className="flex flex-col gap-4">
        <EmptyStateCard
          title="Nothing to review yet"
          description="Answer a few topics in the interview. Skipped topics stay out of the live knowledge base."
        />
        {finish}
      </div>
    );
  }
  return (
    <div className="flex flex-col gap-4">
      <p className="text-body text-ruvo-text-secondary">
        {progressLabel(draft?.progress)}. Approve each item before Ruvo can use it with customers. Editing replaces the
        old answer so a stale price is never quoted.
      </p>
      {sections.map((section) => (
        <section key={section.part} aria-label={section.name} className="flex flex-col gap-3">
          <h3 className="ruvo-eyebrow">{section.name}</h3>
          {section.items.map((item) => (
            <ItemCard
              key={item.id}
              item={item}
              editing={editingId === item.id}
              busy={busy}
              onEdit={() => onEdit(item.id)}
              onCancel={onCancel}
              onSave={(changes) => onSave(item.id, changes)}
              onApprove={() => onApprove(item.id)}
              onDelete={() => onDelete(item.id)}
            />
          ))}
        </section>
      ))}
      {finish}
    </div>
  );
}
