'use client';

import { useEffect, useState, type FormEvent } from 'react';
import { SettingsField, SettingsInput, SettingsSelect } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { Disclosure } from '@/components/ui/disclosure';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { apiErrorText, reviewUrlLines } from '@/lib/reviews/rules';

const SOURCES = [
  { value: 'yelp', label: 'Yelp' },
  { value: 'facebook', label: 'Facebook' },
  { value: 'other', label: 'Other' },
] as const;

function PasteForm({ onSaved }: { onSaved(): Promise<unknown> }) {
  const toast = useToast();
  const [source, setSource] = useState('yelp');
  const [name, setName] = useState('');
  const [rating, setRating] = useState(5);
  const [text, setText] = useState('');
  const [saving, setSaving] = useState(false);

  async function submit(event: FormEvent) {
    event.preventDefault();
    if (saving) return;
    if (name.trim() === '') {
      toast({
        kind: 'error',
        title: 'Reviewer name is required',
        description: 'Paste the name that appeared on the original review.',
      });
      return;
    }
    setSaving(true);
    try {
      await api.addPastedReview({ source, rating, text: text.trim(), reviewer_name: name.trim() });
      setName('');
      setText('');
      setRating(5);
      await onSaved();
    } catch (error) {
      toast({ kind: 'error', title: "Couldn't save the review", description: apiErrorText(error, 'Try again.') });
    } finally {
      setSaving(false);
    }
  }

  return (
    <form className="flex flex-col gap-3" onSubmit={(event) => void submit(event)} data-paste-form>
      <div className="grid gap-3 md:grid-cols-3">
        <SettingsField label="Source">
          <SettingsSelect name="source" value={source} onChange={(event) => setSource(event.target.value)}>
            {SOURCES.map((option) => (
              <option key={option.value} value={option.value}>
                {option.label}
              </option>
            ))}
          </SettingsSelect>
        </SettingsField>
        <SettingsField label="Reviewer name">
          <SettingsInput name="reviewer_name" required value={name} onChange={(event) => setName(event.target.value)} />
        </SettingsField>
        <SettingsField label="Rating">
          <SettingsSelect name="rating" value={rating} onChange={(event) => setRating(Number(event.target.value))}>
            {[1, 2, 3, 4, 5].map((value) => (
              <option key={value} value={value}>
                {value}
              </option>
            ))}
          </SettingsSelect>
        </SettingsField>
      </div>
      <textarea
        name="text"
        required
        aria-label="Review text"
        className="ruvo-field min-h-24 w-full px-3 py-2 text-body"
        placeholder="Paste a review from a site we cannot sync"
        value={text}
        onChange={(event) => setText(event.target.value)}
      />
      <Button type="submit" disabled={saving} className="self-start">
        Save pasted review
      </Button>
    </form>
  );
}

function ExtraSitesForm({ saved }: { saved: readonly string[] | undefined }) {
  const toast = useToast();
  const [text, setText] = useState('');
  const [saving, setSaving] = useState(false);
  const savedText = saved?.join('\n');

  useEffect(() => {
    if (savedText !== undefined) setText(savedText);
  }, [savedText]);

  async function submit(event: FormEvent) {
    event.preventDefault();
    if (saving) return;
    setSaving(true);
    try {
      await api.patchSettings({ extra_review_urls: reviewUrlLines(text) });
      toast({ kind: 'success', title: 'Review URLs saved' });
    } catch (error) {
      toast({
        kind: 'error',
        title: "Couldn't save review URLs",
        description: apiErrorText(error, 'Use http(s) URLs, one per line.'),
      });
    } finally {
      setSaving(false);
    }
  }

  return (
    <form className="flex flex-col gap-2" onSubmit={(event) => void submit(event)} data-review-urls>
      <label className="flex flex-col gap-1.5">
        <span className="text-body text-ruvo-text-secondary">
          Extra review sites Ruvo cannot sync. One http(s) URL per line. Max 20.
        </span>
        <textarea
          name="extra_review_urls"
          className="ruvo-field min-h-24 w-full px-3 py-2 text-body"
          placeholder="https://www.yelp.com/biz/your-business…"
          value={text}
          onChange={(event) => setText(event.target.value)}
        />
      </label>
      <Button type="submit" kind="ghost" disabled={saving} className="self-start">
        Save review URLs
      </Button>
    </form>
  );
}

/** Reviews from sites Ruvo cannot sync, pasted by hand, and the addresses of those sites. */
export function PasteSection({
  extraUrls,
  onSaved,
}: {
  extraUrls: readonly string[] | undefined;
  onSaved(): Promise<unknown>;
}) {
  return (
    <Disclosure summary="Paste reviews Ruvo cannot sync">
      <div className="ruvo-ledger flex flex-col gap-4 p-4">
        <p className="text-body text-ruvo-text-secondary">
          Yelp sync is coming soon. Paste a Yelp review below in the meantime.
        </p>
        <PasteForm onSaved={onSaved} />
        <ExtraSitesForm saved={extraUrls} />
      </div>
    </Disclosure>
  );
}
