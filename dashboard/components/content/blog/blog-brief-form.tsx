'use client';

import { useState } from 'react';
import { SettingsField, SettingsInput } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { MINIMUM_WORDS_SHOWN, minimumWordsFromInput, type BlogBrief } from '@/lib/content/blog/brief';

/** "Post brief": what a single post should be about. */
export function BlogBriefForm({
  brief,
  onChange,
  onSubmit,
  busy,
  writing,
}: {
  brief: BlogBrief;
  onChange: (patch: Partial<BlogBrief>) => void;
  onSubmit: () => void;
  busy: boolean;
  writing: boolean;
}) {
  // The digits as typed while the field has the focus: holding every keystroke to the floor at once would turn the
  // first digit of 1500 into 200. The stored value is always the held one, and the field shows it once left.
  const [typedWords, setTypedWords] = useState<string | null>(null);
  return (
    <form
      data-blog-brief=""
      noValidate
      className="ruvo-glass flex flex-col gap-4 p-4"
      onSubmit={(event) => {
        event.preventDefault();
        onSubmit();
      }}
    >
      <h3 className="ruvo-eyebrow">Post brief</h3>
      <div className="grid gap-4 md:grid-cols-2">
        <SettingsField label="Niche *">
          <SettingsInput value={brief.niche} onChange={(event) => onChange({ niche: event.target.value })} />
        </SettingsField>
        <SettingsField label="City *">
          <SettingsInput value={brief.city} onChange={(event) => onChange({ city: event.target.value })} />
        </SettingsField>
        <SettingsField label="Target keyword *">
          <SettingsInput
            placeholder="emergency plumber Denver"
            value={brief.target_keyword}
            onChange={(event) => onChange({ target_keyword: event.target.value })}
          />
        </SettingsField>
        <SettingsField label="Angle">
          <SettingsInput
            placeholder="educational | seasonal | trust | how_to"
            value={brief.angle}
            onChange={(event) => onChange({ angle: event.target.value })}
          />
        </SettingsField>
        <SettingsField label="Tone">
          <SettingsInput value={brief.tone} onChange={(event) => onChange({ tone: event.target.value })} />
        </SettingsField>
        <SettingsField label="Minimum words">
          <SettingsInput
            type="number"
            value={typedWords ?? brief.minimum_words ?? MINIMUM_WORDS_SHOWN}
            onChange={(event) => {
              setTypedWords(event.target.value);
              onChange({ minimum_words: minimumWordsFromInput(event.target.value) });
            }}
            onBlur={() => setTypedWords(null)}
          />
        </SettingsField>
      </div>
      <Button type="submit" disabled={busy} className="self-start">
        {writing ? 'Writing post...' : 'Draft blog post'}
      </Button>
    </form>
  );
}
