// The phrase-rule form and list: the priority a typed entry gives, when a rule may be saved, and the list heading.

export const DEFAULT_RULE_PRIORITY = 100;
export const TRIGGER_MAX_LENGTH = 280;
export const RESPONSE_MAX_LENGTH = 500;

export interface PhraseRuleDraft {
  trigger: string;
  response: string;
  /** As typed in the number box. */
  priority: string;
  enabled: boolean;
}

export const EMPTY_RULE_DRAFT: PhraseRuleDraft = {
  trigger: '',
  response: '',
  priority: String(DEFAULT_RULE_PRIORITY),
  enabled: true,
};

/** A typed priority: an empty, zero or non-numeric entry gives the default; any other number is sent as typed. */
export function priorityFromEntry(entry: string): number {
  const value = Number(entry.trim());
  if (!entry.trim() || !Number.isFinite(value) || value === 0) return DEFAULT_RULE_PRIORITY;
  return value;
}

/** Both texts must say something. */
export function canSaveRule(draft: PhraseRuleDraft): boolean {
  return draft.trigger.trim() !== '' && draft.response.trim() !== '';
}

/** The request body of a create or an edit: the texts as typed. */
export function ruleBody(draft: PhraseRuleDraft) {
  return {
    trigger: draft.trigger,
    response: draft.response,
    priority: priorityFromEntry(draft.priority),
    enabled: draft.enabled,
  };
}

/** "3 active rules": every listed rule counts, enabled or not. */
export function rulesHeading(count: number): string {
  return `${count} active ${count === 1 ? 'rule' : 'rules'}`;
}
