import { SettingsInput, SettingsSelect } from '@/components/settings/settings-field';
import { INDUSTRY_DESCRIPTION_MAX } from '@/lib/onboarding/draft';
import { PROFESSIONS } from '@/lib/forms/professions';
import type { StepProps } from './step-props';

// Stands in for the shared industry picker until it is merged in.
export function InterimIndustryField({ draft, update }: StepProps) {
  return (
    <>
      <SettingsSelect
        aria-label="Industry"
        value={draft.profession}
        onChange={(event) => update({ profession: event.target.value })}
      >
        <option value="">Pick an industry</option>
        {PROFESSIONS.map((profession) => (
          <option key={profession.slug} value={profession.slug}>
            {profession.label}
          </option>
        ))}
      </SettingsSelect>
      {draft.profession === 'other' ? (
        <SettingsInput
          aria-label="Describe your industry"
          maxLength={INDUSTRY_DESCRIPTION_MAX}
          value={draft.industryDescription}
          onChange={(event) => update({ industryDescription: event.target.value })}
        />
      ) : null}
    </>
  );
}
