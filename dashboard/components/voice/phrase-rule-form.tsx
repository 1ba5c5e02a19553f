'use client';

import { useState, type FormEvent } from 'react';
import { SettingsField, SettingsInput } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { SAVING_LABEL } from '@/lib/settings/save';
import { canSaveRule, RESPONSE_MAX_LENGTH, TRIGGER_MAX_LENGTH, type PhraseRuleDraft } from '@/lib/voice/phrase-rules';

export interface PhraseRuleFormProps {
  initial: PhraseRuleDraft;
  mode: 'create' | 'edit';
  saving: boolean;
  onSave: (draft: PhraseRuleDraft) => void;
  onCancel: () => void;
}

/** The form of a new or edited phrase rule. */
export function PhraseRuleForm({ initial, mode, saving, onSave, onCancel }: PhraseRuleFormProps) {
  const [draft, setDraft] = useState(initial);
  const change = (changes: Partial<PhraseRuleDraft>) => setDraft((current) => ({ ...current, ...changes }));
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (canSaveRule(draft) && !saving) onSave(draft);
  };
  return (
    // The bounds only guide the number box: an empty or zero entry becomes the default and the service holds the
    // rest to its range, so the browser must not refuse the form over it.
    <form
      noValidate
      onSubmit={submit}
      data-rule-form={mode}
      className="ruvo-glass flex flex-col gap-3 p-4"
      aria-label={mode === 'create' ? 'New phrase rule' : 'Edit phrase rule'}
    >
      <SettingsField label="When the customer says">
        <SettingsInput
          value={draft.trigger}
          maxLength={TRIGGER_MAX_LENGTH}
          placeholder="after-hours emergency"
          onChange={(event) => change({ trigger: event.target.value })}
        />
      </SettingsField>
      <SettingsField label="Ruvo should say">
        <textarea
          rows={2}
          value={draft.response}
          maxLength={RESPONSE_MAX_LENGTH}
          placeholder="I'm paging the on-call tech right now -- they'll call you back within 5 minutes."
          onChange={(event) => change({ response: event.target.value })}
          className="ruvo-field w-full px-3 py-2 text-body"
        />
      </SettingsField>
      <div className="flex flex-wrap items-end gap-4">
        <label className="flex min-h-11 items-center gap-2 text-body text-ruvo-text">
          <input
            type="checkbox"
            checked={draft.enabled}
            onChange={(event) => change({ enabled: event.target.checked })}
            className="size-4 accent-ruvo-brass"
          />
          Active
        </label>
        <div className="w-32">
          <SettingsField label="Priority">
            <SettingsInput
              type="number"
              min={1}
              max={1000}
              value={draft.priority}
              onChange={(event) => change({ priority: event.target.value })}
            />
          </SettingsField>
        </div>
      </div>
      <div className="flex flex-wrap gap-2">
        <Button kind="ghost" onClick={onCancel}>
          Cancel
        </Button>
        <Button type="submit" disabled={!canSaveRule(draft) || saving}>
          {saving ? SAVING_LABEL : mode === 'create' ? 'Save rule' : 'Save changes'}
        </Button>
      </div>
    </form>
  );
}
