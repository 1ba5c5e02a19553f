'use client';

import { useState, type ChangeEvent, type ReactNode } from 'react';
import { SettingsField, SettingsInput, SettingsSelect } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { cn } from '@/lib/cn';
import { otherTownsText, townsForCity, townsFromText, type BuilderAnswers } from '@/lib/content/builder/answers';
import {
  DEFAULT_BACKGROUND,
  DEFAULT_MAIN_COLOR,
  MAIN_BUTTONS,
  PAGE_KINDS,
  SWATCHES,
  VIBES,
  type BuilderStep,
  type PageKind,
} from '@/lib/content/builder/catalogue';
import { isAcceptedImage, LOGO_REFUSED, PHOTOS_REFUSED, photosToRead } from '@/lib/content/builder/images';
import { reviewSummary } from '@/lib/content/builder/review-summary';
import type { ShopProfile } from '@/lib/content/types';
import { PROFESSIONS } from '@/lib/forms/professions';

export const QUESTIONS: Record<BuilderStep, { title: string; hint: string }> = {
  identity: {
    title: 'What’s the shop called, and what do you do?',
    hint: 'We’ll use this on the home page. Skip to keep what’s already on file.',
  },
  area: { title: 'Where do you work?', hint: 'Your main city plus any nearby towns you cover.' },
  vibe: { title: 'What should the site feel like?', hint: 'Pick a vibe. You can change it later.' },
  colors: { title: 'Which colors feel like you?', hint: 'Tap a swatch or pick your own.' },
  pages: { title: 'Which pages do you want?', hint: 'We’ll write the ones you check. Skip for a full starter set.' },
  cta: { title: 'What should the big button do?', hint: 'This is the main action on every page.' },
  photos: { title: 'Got a logo or a couple of job photos?', hint: 'Optional. Skip if you don’t have them handy.' },
  review: { title: 'Look good?', hint: 'We’ll write the pages from these answers. You can still go back.' },
};

const TRADES = [...PROFESSIONS].sort((a, b) => a.label.localeCompare(b.label));

type Change = (change: (answers: BuilderAnswers) => BuilderAnswers) => void;

export interface QuestionProps {
  step: BuilderStep;
  answers: BuilderAnswers;
  profile: ShopProfile;
  onAnswers: Change;
}

function ChoiceCard({
  selected,
  onSelect,
  label,
  description,
  role = 'radio',
}: {
  selected: boolean;
  onSelect: () => void;
  label: string;
  description: string;
  role?: 'radio' | 'checkbox';
}) {
  return (
    <button
      type="button"
      role={role}
      aria-checked={selected}
      onClick={onSelect}
      className={cn(
        'flex flex-col items-start gap-1 rounded-(--radius-lg) border p-3 text-left',
        selected ? 'border-ruvo-brass bg-ruvo-brass-soft' : 'border-ruvo-border-bright',
      )}
    >
      <span className="text-body font-semibold text-ruvo-text">{label}</span>
      <span className="text-label text-ruvo-text-secondary">{description}</span>
    </button>
  );
}

function Choices({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div role="group" aria-label={label} className="grid gap-2 sm:grid-cols-2">
      {children}
    </div>
  );
}

function readDataUrl(file: File): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error ?? new Error('unreadable'));
    reader.readAsDataURL(file);
  });
}

function PhotosQuestion({ answers, onAnswers }: Pick<QuestionProps, 'answers' | 'onAnswers'>) {
  const [logoError, setLogoError] = useState('');
  const [photosError, setPhotosError] = useState('');

  async function onLogo(event: ChangeEvent<HTMLInputElement>) {
    const input = event.currentTarget;
    const file = input.files?.[0];
    input.value = '';
    if (!file) return;
    if (!isAcceptedImage(file)) {
      setLogoError(LOGO_REFUSED);
      return;
    }
    try {
      const url = await readDataUrl(file);
      setLogoError('');
      onAnswers((current) => ({ ...current, logoDataUrl: url }));
    } catch {
      setLogoError(LOGO_REFUSED);
    }
  }

  async function onPhotos(event: ChangeEvent<HTMLInputElement>) {
    const input = event.currentTarget;
    const files = Array.from(input.files ?? []);
    input.value = '';
    if (files.length === 0) return;
    const accepted = photosToRead(files);
    const urls = (await Promise.all(accepted.map((file) => readDataUrl(file).catch(() => null)))).filter(
      (url): url is string => url !== null,
    );
    if (urls.length === 0) {
      setPhotosError(PHOTOS_REFUSED);
      return;
    }
    setPhotosError('');
    onAnswers((current) => ({ ...current, photoDataUrls: urls }));
  }

  return (
    <div className="flex flex-col gap-4">
      <SettingsField label="Logo (optional)" hint={answers.logoDataUrl ? undefined : 'PNG or JPG, under 400 KB.'}>
        <input type="file" accept="image/*" onChange={(event) => void onLogo(event)} className="text-body" />
      </SettingsField>
      {logoError ? (
        <p role="alert" className="text-label text-ruvo-crit">
          {logoError}
        </p>
      ) : null}
      {answers.logoDataUrl ? (
        <Button kind="ghost" className="self-start" onClick={() => onAnswers((a) => ({ ...a, logoDataUrl: null }))}>
          Remove logo
        </Button>
      ) : null}
      <SettingsField
        label="Job photos (optional)"
        hint={answers.photoDataUrls.length > 0 ? undefined : 'Up to four photos, each under 400 KB.'}
      >
        <input type="file" accept="image/*" multiple onChange={(event) => void onPhotos(event)} className="text-body" />
      </SettingsField>
      {photosError ? (
        <p role="alert" className="text-label text-ruvo-crit">
          {photosError}
        </p>
      ) : null}
      {answers.photoDataUrls.length > 0 ? (
        <Button kind="ghost" className="self-start" onClick={() => onAnswers((a) => ({ ...a, photoDataUrls: [] }))}>
          Remove photos
        </Button>
      ) : null}
    </div>
  );
}

function AreaQuestion({ answers, onAnswers }: Pick<QuestionProps, 'answers' | 'onAnswers'>) {
  // The typed text is kept as typed, so a comma just typed is not taken away before the next town.
  const [townsText, setTownsText] = useState(() => otherTownsText(answers));
  return (
    <div className="flex flex-col gap-4">
      <SettingsField label="Main city">
        <SettingsInput
          data-autofocus=""
          value={answers.primaryCity}
          onChange={(event) => {
            const city = event.currentTarget.value;
            onAnswers((current) => ({ ...current, primaryCity: city, serviceAreaCities: townsForCity(current, city) }));
          }}
        />
      </SettingsField>
      <SettingsField label="Other towns (optional)">
        <SettingsInput
          placeholder="Aurora, Boulder"
          value={townsText}
          onChange={(event) => {
            const text = event.currentTarget.value;
            setTownsText(text);
            onAnswers((current) => ({ ...current, serviceAreaCities: townsFromText(text, current.primaryCity) }));
          }}
        />
      </SettingsField>
    </div>
  );
}

export function BuilderQuestion({ step, answers, profile, onAnswers }: QuestionProps) {
  switch (step) {
    case 'identity': {
      const known = answers.trade === '' || TRADES.some((trade) => trade.slug === answers.trade);
      return (
        <div className="flex flex-col gap-4">
          <SettingsField label="Business name">
            <SettingsInput
              data-autofocus=""
              value={answers.businessName}
              onChange={(event) => {
                const businessName = event.currentTarget.value;
                onAnswers((current) => ({ ...current, businessName }));
              }}
            />
          </SettingsField>
          <SettingsField label="Trade">
            <SettingsSelect
              value={answers.trade}
              onChange={(event) => {
                const trade = event.currentTarget.value;
                onAnswers((current) => ({ ...current, trade }));
              }}
            >
              <option value="">Choose a trade</option>
              {known ? null : <option value={answers.trade}>{answers.trade}</option>}
              {TRADES.map((trade) => (
                <option key={trade.slug} value={trade.slug}>
                  {trade.label}
                </option>
              ))}
            </SettingsSelect>
          </SettingsField>
        </div>
      );
    }
    case 'area':
      return <AreaQuestion answers={answers} onAnswers={onAnswers} />;
    case 'vibe':
      return (
        <Choices label="Site feel">
          {VIBES.map((vibe) => (
            <ChoiceCard
              key={vibe.id}
              selected={answers.vibe === vibe.id}
              onSelect={() => onAnswers((current) => ({ ...current, vibe: vibe.id }))}
              label={vibe.label}
              description={vibe.description}
            />
          ))}
        </Choices>
      );
    case 'colors':
      return (
        <div className="flex flex-col gap-4">
          <div role="group" aria-label="Color swatches" className="flex flex-wrap gap-2">
            {SWATCHES.map((swatch) => (
              <button
                key={swatch.id}
                type="button"
                aria-pressed={answers.primaryColor === swatch.main && answers.accentColor === swatch.background}
                onClick={() =>
                  onAnswers((current) => ({ ...current, primaryColor: swatch.main, accentColor: swatch.background }))
                }
                className="flex min-h-11 items-center gap-2 rounded-full border border-ruvo-border-bright px-3 text-label aria-pressed:border-ruvo-brass"
              >
                <span aria-hidden="true" className="block size-4 rounded-full" style={{ background: swatch.main }} />
                <span
                  aria-hidden="true"
                  className="block size-4 rounded-full"
                  style={{ background: swatch.background }}
                />
                {swatch.label}
              </button>
            ))}
          </div>
          <div className="grid gap-4 sm:grid-cols-2">
            <SettingsField label="Custom main color">
              <input
                type="color"
                value={answers.primaryColor || DEFAULT_MAIN_COLOR}
                onChange={(event) => {
                  const primaryColor = event.currentTarget.value;
                  onAnswers((current) => ({ ...current, primaryColor }));
                }}
                className="h-11 w-full"
              />
            </SettingsField>
            <SettingsField label="Custom background">
              <input
                type="color"
                value={answers.accentColor || DEFAULT_BACKGROUND}
                onChange={(event) => {
                  const accentColor = event.currentTarget.value;
                  onAnswers((current) => ({ ...current, accentColor }));
                }}
                className="h-11 w-full"
              />
            </SettingsField>
          </div>
        </div>
      );
    case 'pages':
      return (
        <Choices label="Pages">
          {PAGE_KINDS.map((page) => {
            const checked = answers.pages.includes(page.id);
            const toggle = (pages: PageKind[]) =>
              checked ? pages.filter((kind) => kind !== page.id) : [...pages, page.id];
            return (
              <ChoiceCard
                key={page.id}
                role="checkbox"
                selected={checked}
                onSelect={() => onAnswers((current) => ({ ...current, pages: toggle(current.pages) }))}
                label={page.label}
                description={page.description}
              />
            );
          })}
        </Choices>
      );
    case 'cta':
      return (
        <Choices label="Main button">
          {MAIN_BUTTONS.map((button) => (
            <ChoiceCard
              key={button.id}
              selected={answers.cta === button.id}
              onSelect={() => onAnswers((current) => ({ ...current, cta: button.id }))}
              label={button.label}
              description={button.description}
            />
          ))}
        </Choices>
      );
    case 'photos':
      return <PhotosQuestion answers={answers} onAnswers={onAnswers} />;
    case 'review':
      return (
        <dl className="grid grid-cols-[auto_1fr] gap-x-4 gap-y-2 text-body">
          {reviewSummary(answers, profile).map((row) => (
            <div key={row.label} className="contents">
              <dt className="text-ruvo-text-secondary">{row.label}</dt>
              <dd className="text-ruvo-text">{row.value}</dd>
            </div>
          ))}
        </dl>
      );
  }
}
