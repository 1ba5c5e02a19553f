'use client';

import { SettingsField } from '../settings-field';
import {
  appendChip,
  TEMPLATE_TOKENS,
  templateDisplay,
  templatePreview,
  templateStorage,
  type PreviewSamples,
} from '@/lib/settings/texting';

/** One template: the text area showing chips for tokens, a chip button per token, and the filled-in preview. */
export function TemplateEditor({
  label,
  rows,
  value,
  onChange,
  samples,
}: {
  label: string;
  rows: number;
  /** The stored template, with tokens. */
  value: string;
  onChange: (stored: string) => void;
  samples: PreviewSamples;
}) {
  const display = templateDisplay(value);
  const preview = templatePreview(value, samples);
  return (
    <div className="flex flex-col gap-2">
      <SettingsField label={label}>
        <textarea
          className="ruvo-field w-full px-3 py-2 text-body"
          rows={rows}
          aria-label={label}
          value={display}
          onChange={(event) => onChange(templateStorage(event.target.value))}
        />
      </SettingsField>
      <div className="flex flex-wrap gap-2" role="group" aria-label={`Insert into ${label}`}>
        {TEMPLATE_TOKENS.map((token) => (
          <button
            key={token.name}
            type="button"
            className="ruvo-button-ghost min-h-9 px-3 text-label"
            onClick={() => onChange(appendChip(display, token.name))}
          >
            {token.label}
          </button>
        ))}
      </div>
      {preview.trim() !== '' ? (
        <p
          data-preview={label}
          className="max-w-md self-start rounded-2xl rounded-bl-sm bg-ruvo-surface-2 px-3 py-2 text-body text-ruvo-text"
        >
          {preview}
        </p>
      ) : null}
    </div>
  );
}
