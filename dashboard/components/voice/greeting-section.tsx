'use client';

import { Pause, Play } from 'lucide-react';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { SAVING_LABEL } from '@/lib/settings/save';
import { LevelMeter } from './level-meter';

export const GREETING_ITEM = 'greeting';

export interface GreetingSectionProps {
  text: string;
  onChange: (text: string) => void;
  canReset: boolean;
  onReset: () => void;
  canSave: boolean;
  saving: boolean;
  onSave: () => void;
  playing: boolean;
  onPreview: () => void;
}

/** "The greeting": the first line Ruvo says, with its preview, reset and save. */
export function GreetingSection(props: GreetingSectionProps) {
  const { text, onChange, canReset, onReset, canSave, saving, onSave, playing, onPreview } = props;
  return (
    <SectionCard title="The greeting">
      <div className="flex flex-col gap-3">
        <textarea
          aria-label="The greeting"
          rows={3}
          value={text}
          onChange={(event) => onChange(event.target.value)}
          className="ruvo-field w-full px-3 py-2 text-body"
        />
        <div className="flex flex-wrap items-center gap-2">
          <LevelMeter active={playing} />
          <Button kind="ghost" onClick={onPreview} aria-pressed={playing}>
            {playing ? <Pause aria-hidden="true" className="size-4" /> : <Play aria-hidden="true" className="size-4" />}
            {playing ? ' Pause' : ' Preview'}
          </Button>
          <Button kind="ghost" onClick={onReset} disabled={!canReset}>
            Reset
          </Button>
          <Button onClick={onSave} disabled={!canSave || saving}>
            {saving ? SAVING_LABEL : 'Save'}
          </Button>
        </div>
      </div>
    </SectionCard>
  );
}
