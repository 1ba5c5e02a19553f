'use client';

import { Star } from 'lucide-react';
import { useState } from 'react';
import { SettingsField, SettingsInput } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { Modal } from '@/components/ui/modal';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { cn } from '@/lib/cn';
import { failureToast } from '@/lib/content/failure-toast';
import { TESTIMONIAL_NAME_MAX, TESTIMONIAL_TEXT_MAX, testimonialBody } from '@/lib/content/review-widget/install';

const EMPTY = { name: '', rating: 5, said: '' };

/** Typing in a quote a customer already gave. */
export function TestimonialDialog({
  open,
  onClose,
  onAdded,
}: {
  open: boolean;
  onClose: () => void;
  onAdded: () => void;
}) {
  const toast = useToast();
  const [draft, setDraft] = useState(EMPTY);
  const [saving, setSaving] = useState(false);

  async function submit() {
    if (saving) return;
    const body = testimonialBody(draft.name, draft.rating, draft.said);
    if (!body) {
      toast({ kind: 'error', title: 'Name and review are required' });
      return;
    }
    setSaving(true);
    try {
      await api.submitReviewWidgetReview(body);
      setDraft(EMPTY);
      toast({ kind: 'success', title: 'Testimonial added' });
      onAdded();
      onClose();
    } catch (error) {
      toast(failureToast("Couldn't add the testimonial", error));
    } finally {
      setSaving(false);
    }
  }

  return (
    <Modal
      open={open}
      onClose={onClose}
      dismissable={!saving}
      title="Add a testimonial"
      description="Only add a quote a customer already gave you. Ruvo will not invent a review."
    >
      <form
        noValidate
        className="flex flex-col gap-4"
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <SettingsField label="Customer name">
          <SettingsInput
            maxLength={TESTIMONIAL_NAME_MAX}
            value={draft.name}
            onChange={(event) => setDraft((current) => ({ ...current, name: event.target.value }))}
          />
        </SettingsField>
        <div role="group" aria-label="Stars" className="flex flex-col gap-1.5">
          <span className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">Stars</span>
          <div className="flex gap-1">
            {[1, 2, 3, 4, 5].map((n) => (
              <button
                key={n}
                type="button"
                aria-label={`${n} stars`}
                aria-pressed={draft.rating === n}
                onClick={() => setDraft((current) => ({ ...current, rating: n }))}
                className="inline-flex size-11 items-center justify-center rounded-(--radius-md) hover:bg-white/5"
              >
                <Star
                  aria-hidden="true"
                  className={cn('size-6 text-[#d6b15a]', n <= draft.rating ? 'fill-[#d6b15a]' : 'opacity-40')}
                />
              </button>
            ))}
          </div>
        </div>
        <SettingsField label="What they said">
          <textarea
            rows={4}
            maxLength={TESTIMONIAL_TEXT_MAX}
            value={draft.said}
            onChange={(event) => setDraft((current) => ({ ...current, said: event.target.value }))}
            className="ruvo-field w-full px-3 py-2 text-body"
          />
        </SettingsField>
        <div className="flex justify-end gap-2">
          <Button kind="ghost" onClick={onClose} disabled={saving}>
            Cancel
          </Button>
          <Button type="submit" disabled={saving}>
            {saving ? 'Saving…' : 'Add testimonial'}
          </Button>
        </div>
      </form>
    </Modal>
  );
}
