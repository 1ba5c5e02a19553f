'use client';

import { Pencil, Plus, Trash2 } from 'lucide-react';
import { useState } from 'react';
import useSWR from 'swr';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api, ApiError } from '@/lib/api';
import { fetchKey } from '@/lib/fetch-key';
import { EMPTY_RULE_DRAFT, ruleBody, rulesHeading, type PhraseRuleDraft } from '@/lib/voice/phrase-rules';
import type { PhraseRule, PhraseRulesReply } from '@/lib/voice/types';
import { PhraseRuleForm } from './phrase-rule-form';

export const RULES_KEY = '/v1/dashboard/voice/rules';
const TRY_AGAIN = 'Please try again.';

type Editor = { kind: 'create' } | { kind: 'edit'; id: string } | null;

const draftOf = (rule: PhraseRule): PhraseRuleDraft => ({
  trigger: rule.trigger ?? '',
  response: rule.response ?? '',
  priority: String(rule.priority ?? EMPTY_RULE_DRAFT.priority),
  enabled: rule.enabled !== false,
});

const failure = (title: string, error: unknown) => ({
  kind: 'error' as const,
  title,
  description: error instanceof ApiError && error.message ? error.message : TRY_AGAIN,
});

/** "Phrase rules": the scripted lines Ruvo consults on every call, with their form. */
export function PhraseRules() {
  const toast = useToast();
  const { data, isLoading, mutate } = useSWR<PhraseRulesReply>(RULES_KEY, fetchKey, {
    revalidateOnFocus: false,
    shouldRetryOnError: false,
  });
  const [editor, setEditor] = useState<Editor>(null);
  const [saving, setSaving] = useState(false);
  const rules = Array.isArray(data?.rules) ? data.rules : [];

  const run = async (action: () => Promise<unknown>, errorTitle: string, success?: () => void) => {
    try {
      await action();
    } catch (error) {
      toast(failure(errorTitle, error));
      return false;
    }
    success?.();
    await mutate().catch(() => undefined);
    return true;
  };

  const save = async (draft: PhraseRuleDraft) => {
    if (saving || !editor) return;
    setSaving(true);
    try {
      if (editor.kind === 'create') {
        await run(
          () => api.createVoiceRule(ruleBody(draft)),
          "Couldn't save rule",
          () => {
            setEditor(null);
            toast({ kind: 'success', title: 'Rule saved', description: 'Ruvo will use it on the next call.' });
          },
        );
      } else {
        const id = editor.id;
        await run(
          () => api.updateVoiceRule(id, ruleBody(draft)),
          "Couldn't update rule",
          () => {
            setEditor(null);
            toast({ kind: 'success', title: 'Rule updated' });
          },
        );
      }
    } finally {
      setSaving(false);
    }
  };

  const toggle = (rule: PhraseRule) =>
    run(() => api.updateVoiceRule(rule.id, { enabled: !rule.enabled }), "Couldn't toggle rule");

  const remove = (rule: PhraseRule) =>
    run(
      () => api.deleteVoiceRule(rule.id),
      "Couldn't delete rule",
      () => toast({ kind: 'info', title: 'Rule removed' }),
    );

  return (
    <section className="flex flex-col gap-3" aria-labelledby="phrase-rules-heading" data-phrase-rules="">
      <div className="flex flex-wrap items-start justify-between gap-3">
        <div className="flex flex-col gap-1">
          <h3 id="phrase-rules-heading" className="text-heading text-ruvo-text">
            Phrase rules
          </h3>
          <p className="text-body text-ruvo-text-secondary">
            Tell Ruvo exactly what to say in the situations you care about most -- the bot consults this list every call
            before it improvises.
          </p>
        </div>
        <Button kind="ghost" onClick={() => setEditor({ kind: 'create' })}>
          <Plus aria-hidden="true" className="size-4" />
          Add a rule
        </Button>
      </div>
      {editor?.kind === 'create' ? (
        <PhraseRuleForm
          initial={EMPTY_RULE_DRAFT}
          mode="create"
          saving={saving}
          onSave={(draft) => void save(draft)}
          onCancel={() => setEditor(null)}
        />
      ) : null}
      {isLoading && !data ? (
        <p className="text-body text-ruvo-text-muted">Loading rules...</p>
      ) : rules.length === 0 ? (
        <p className="text-body text-ruvo-text-muted">
          No phrase rules yet. Add one to give Ruvo a scripted line for after-hours emergencies, quote requests, or
          anywhere else you want exact wording.
        </p>
      ) : (
        <div className="flex flex-col gap-2">
          <p className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">
            {rulesHeading(rules.length)}
          </p>
          <ul className="flex flex-col gap-2">
            {rules.map((rule) =>
              editor?.kind === 'edit' && editor.id === rule.id ? (
                <li key={rule.id}>
                  <PhraseRuleForm
                    initial={draftOf(rule)}
                    mode="edit"
                    saving={saving}
                    onSave={(draft) => void save(draft)}
                    onCancel={() => setEditor(null)}
                  />
                </li>
              ) : (
                <li
                  key={rule.id}
                  data-rule={rule.id}
                  className="ruvo-ledger-row flex flex-wrap items-start gap-3 px-3 py-2"
                >
                  <div className="flex min-w-0 flex-1 flex-col gap-0.5">
                    <span className="font-semibold text-ruvo-text">If: {rule.trigger}</span>
                    <span className="text-body text-ruvo-text-secondary">“{rule.response}”</span>
                    {rule.enabled ? null : (
                      <span className="text-label font-semibold uppercase tracking-wide text-ruvo-warn">Disabled</span>
                    )}
                  </div>
                  <div className="flex items-center gap-1">
                    <Button
                      kind="ghost"
                      aria-label={rule.enabled ? 'Disable rule' : 'Enable rule'}
                      onClick={() => void toggle(rule)}
                    >
                      {rule.enabled ? 'Disable' : 'Enable'}
                    </Button>
                    <Button
                      kind="ghost"
                      aria-label="Edit rule"
                      onClick={() => setEditor({ kind: 'edit', id: rule.id })}
                    >
                      <Pencil aria-hidden="true" className="size-4" />
                    </Button>
                    <Button kind="ghost" aria-label="Delete rule" onClick={() => void remove(rule)}>
                      <Trash2 aria-hidden="true" className="size-4" />
                    </Button>
                  </div>
                </li>
              ),
            )}
          </ul>
        </div>
      )}
    </section>
  );
}
