'use client';

import { cn } from '@/lib/cn';
import {
  MAX_REVIEWS_SLIDER_TOP,
  maxReviewsSliderValue,
  WIDGET_LAYOUTS,
  WIDGET_THEMES,
} from '@/lib/content/review-widget/settings';
import type { ReviewWidgetSettings } from '@/lib/content/types';
import type { SettingsChange } from './use-widget-settings';

const LABEL = 'text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary';

function ChoiceButtons<T extends string>({
  label,
  options,
  value,
  onChoose,
}: {
  label: string;
  options: readonly T[];
  value: T;
  onChoose: (value: T) => void;
}) {
  return (
    <div role="group" aria-label={label} className="flex flex-col gap-1.5">
      <span className={LABEL}>{label}</span>
      <div className="flex flex-wrap gap-2">
        {options.map((option) => (
          <button
            key={option}
            type="button"
            aria-pressed={option === value}
            onClick={() => onChoose(option)}
            className={cn(
              'min-h-11 rounded-(--radius-md) border px-3 text-body capitalize',
              option === value
                ? 'border-ruvo-brass bg-ruvo-brass-soft text-ruvo-text'
                : 'border-ruvo-border-bright text-ruvo-text-secondary hover:text-ruvo-text',
            )}
          >
            {option}
          </button>
        ))}
      </div>
    </div>
  );
}

/** "How it looks": star filter, how many reviews, colour, layout and theme. */
export function WidgetControls({
  settings,
  onChange,
}: {
  settings: ReviewWidgetSettings;
  onChange: (patch: Partial<ReviewWidgetSettings>, how?: SettingsChange) => void;
}) {
  return (
    <div className="flex flex-col gap-4" data-widget-controls="">
      <h3 className="ruvo-eyebrow">How it looks</h3>
      <label className="flex flex-col gap-1.5">
        <span className={LABEL}>Minimum stars</span>
        <input
          type="range"
          min={1}
          max={5}
          step={1}
          value={settings.min_rating}
          onChange={(event) => onChange({ min_rating: Number(event.target.value) }, 'slider')}
        />
        <span className="text-label text-ruvo-text-secondary">{settings.min_rating}+ only</span>
      </label>
      <label className="flex flex-col gap-1.5">
        <span className={LABEL}>Max reviews shown</span>
        <input
          type="range"
          min={1}
          max={MAX_REVIEWS_SLIDER_TOP}
          step={1}
          value={maxReviewsSliderValue(settings)}
          onChange={(event) => onChange({ max_reviews: Number(event.target.value) }, 'slider')}
        />
        <span className="text-label text-ruvo-text-secondary">Up to {settings.max_reviews}</span>
      </label>
      <label className="flex flex-col gap-1.5">
        <span className={LABEL}>Accent color</span>
        <span className="flex items-center gap-3">
          <input
            type="color"
            value={settings.accent_color}
            onChange={(event) => onChange({ accent_color: event.target.value })}
            className="h-11 w-16 cursor-pointer rounded-(--radius-md) border border-ruvo-border-bright bg-transparent"
          />
          <span className="ruvo-tabular text-body text-ruvo-text">{settings.accent_color}</span>
        </span>
      </label>
      <ChoiceButtons
        label="Layout"
        options={WIDGET_LAYOUTS}
        value={settings.layout}
        onChoose={(layout) => onChange({ layout })}
      />
      <ChoiceButtons
        label="Theme"
        options={WIDGET_THEMES}
        value={settings.theme}
        onChoose={(theme) => onChange({ theme })}
      />
    </div>
  );
}
