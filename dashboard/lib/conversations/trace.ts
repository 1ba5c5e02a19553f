// The reply trace: how the automated agent arrived at a reply. Every field is optional and read in its kind only;
// items of a list that are not of the list's kind are left out.

export interface TraceTool {
  id: string;
  name: string;
  label: string;
  result: string | null;
  failed: boolean;
  latency_ms: number | null;
}

export interface ReplyTrace {
  decision: string | null;
  confidence: number | null;
  intent: string | null;
  intent_evidence: string[];
  sentiment: string | null;
  urgency: string | null;
  signals: string[];
  tools: TraceTool[];
  alternatives: { option: string; reason: string }[];
  constraints: string[];
  model: string | null;
  latency_ms: number | null;
  /** True when the trace has none of a decision, an intent and tools. */
  notRecorded: boolean;
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown): string | null => (typeof value === 'string' && value !== '' ? value : null);
const finite = (value: unknown): number | null => (typeof value === 'number' && Number.isFinite(value) ? value : null);
const texts = (value: unknown): string[] =>
  Array.isArray(value) ? value.filter((item): item is string => typeof item === 'string') : [];
const records = (value: unknown) => (Array.isArray(value) ? value.filter(isRecord) : []);

/** The trace of a conversation; a missing one reads as not recorded. */
export function readTrace(value: unknown): ReplyTrace {
  const raw = isRecord(value) ? value : {};
  const tools = records(raw.tools).map((tool, index) => ({
    id: text(tool.id) ?? `tool-${index}`,
    name: text(tool.name) ?? '',
    label: text(tool.label) ?? text(tool.name) ?? 'Tool',
    result: text(tool.result),
    failed: tool.ok === false,
    latency_ms: finite(tool.latency_ms),
  }));
  const intent = text(raw.intent);
  const decision = text(raw.decision);
  return {
    decision,
    confidence: finite(raw.confidence),
    intent: intent === null ? null : intent.replace(/_/g, ' '),
    intent_evidence: texts(raw.intent_evidence),
    sentiment: text(raw.sentiment),
    urgency: text(raw.urgency),
    signals: texts(raw.signals),
    tools,
    alternatives: records(raw.alternatives).flatMap((item) =>
      typeof item.option === 'string' ? [{ option: item.option, reason: text(item.reason) ?? '' }] : [],
    ),
    constraints: texts(raw.constraints),
    model: text(raw.model),
    latency_ms: finite(raw.latency_ms),
    notRecorded: decision === null && intent === null && tools.length === 0,
  };
}

export type ConfidenceBand = 'high' | 'middle' | 'low';

/** The confidence meter: the rounded percentage of the value clamped to 0..1, and its band by the unrounded value. */
export function confidenceView(value: number): { percent: number; band: ConfidenceBand } {
  const clamped = Math.min(1, Math.max(0, value));
  return { percent: Math.round(clamped * 100), band: clamped >= 0.8 ? 'high' : clamped >= 0.55 ? 'middle' : 'low' };
}

export type ToolIcon = 'calendar' | 'search' | 'database' | 'phone' | 'shield' | 'brain' | 'sparkles';

const TOOL_ICONS: Readonly<Record<string, ToolIcon>> = {
  calendar_lookup: 'calendar',
  calendar_offer: 'calendar',
  kb_search: 'search',
  knowledge_base: 'search',
  crm_fetch: 'database',
  customer_lookup: 'database',
  phone_dispatch: 'phone',
  policy_check: 'shield',
  classifier: 'brain',
};

export const toolIcon = (name: string): ToolIcon => (Object.hasOwn(TOOL_ICONS, name) ? TOOL_ICONS[name] : 'sparkles');

export const NOT_RECORDED_TEXT =
  'Ruvo did not record a decision trace for this reply. Traces are captured for replies the brain generates itself, so messages sent by a person, imported history, and replies from before tracing was enabled will not have one.';
