'use client';

import { Brain, Calendar, CircleX, Database, Phone, Search, Shield, Sparkles, type LucideIcon } from 'lucide-react';
import { useId, useState, type ReactNode } from 'react';
import { NOT_RECORDED_TEXT, readTrace, toolIcon, type ToolIcon } from '@/lib/conversations/trace';
import { ConfidenceMeter } from './confidence-meter';

const TOOL_ICONS: Readonly<Record<ToolIcon, LucideIcon>> = {
  calendar: Calendar,
  search: Search,
  database: Database,
  phone: Phone,
  shield: Shield,
  brain: Brain,
  sparkles: Sparkles,
};

function Block({ title, children }: { title: string; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-2">
      <h3 className="ruvo-eyebrow">{title}</h3>
      {children}
    </div>
  );
}

/** "Why Ruvo replied this way": how the automated agent arrived at its reply, collapsed at first. */
export function ReplyTracePanel({ trace: raw }: { trace: unknown }) {
  const [open, setOpen] = useState(false);
  const bodyId = useId();
  const trace = readTrace(raw);
  const signals = trace.sentiment !== null || trace.urgency !== null || trace.signals.length > 0;
  return (
    <section aria-label="Ruvo response trace" className="ruvo-ledger flex flex-col gap-3 p-4">
      <button
        type="button"
        aria-expanded={open}
        aria-controls={bodyId}
        onClick={() => setOpen((was) => !was)}
        className="flex flex-wrap items-center gap-3 text-left"
      >
        <span className="ruvo-serif text-heading text-ruvo-text">Why Ruvo replied this way</span>
        {trace.notRecorded ? (
          <span className="rounded-full bg-ruvo-surface-2 px-2 py-0.5 text-xs text-ruvo-text-secondary">
            Not recorded
          </span>
        ) : null}
        {trace.decision ? <span className="text-body text-ruvo-text-secondary">{trace.decision}</span> : null}
        {trace.confidence !== null ? <ConfidenceMeter value={trace.confidence} /> : null}
        <span className="ml-auto text-body font-medium text-ruvo-brass">{open ? 'Hide trace' : 'Show the work'}</span>
      </button>
      {open ? (
        <div id={bodyId} className="flex flex-col gap-4 text-body text-ruvo-text-secondary">
          {trace.notRecorded ? <p>{NOT_RECORDED_TEXT}</p> : null}
          {trace.intent ? (
            <Block title="Detected intent">
              <p className="text-ruvo-text">{trace.intent}</p>
              {trace.intent_evidence.map((line, index) => (
                <p key={index} className="italic">
                  “{line}”
                </p>
              ))}
            </Block>
          ) : null}
          {signals ? (
            <Block title="Signals">
              {trace.sentiment !== null ? <p>Sentiment: {trace.sentiment}</p> : null}
              {trace.urgency !== null ? <p>Urgency: {trace.urgency}</p> : null}
              {trace.signals.length ? (
                <ul className="flex flex-wrap gap-2">
                  {trace.signals.map((signal, index) => (
                    <li key={index} className="rounded-full bg-ruvo-surface-2 px-2 py-0.5 text-xs">
                      {signal}
                    </li>
                  ))}
                </ul>
              ) : null}
            </Block>
          ) : null}
          {trace.tools.length ? (
            <Block title={`Tools called · ${trace.tools.length}`}>
              <ul className="flex flex-col gap-2">
                {trace.tools.map((tool) => {
                  const Icon = tool.failed ? CircleX : TOOL_ICONS[toolIcon(tool.name)];
                  return (
                    <li key={tool.id} data-tool-failed={tool.failed || undefined} className="flex items-start gap-2">
                      <Icon
                        aria-label={tool.failed ? 'Failed' : undefined}
                        aria-hidden={tool.failed ? undefined : true}
                        className={tool.failed ? 'mt-0.5 size-4 text-ruvo-crit' : 'mt-0.5 size-4 text-ruvo-brass'}
                      />
                      <span className="flex flex-col">
                        <span className="text-ruvo-text">
                          {tool.label}
                          {tool.latency_ms !== null ? ` · ${tool.latency_ms} ms` : ''}
                        </span>
                        {tool.result !== null ? <span>{tool.result}</span> : null}
                      </span>
                    </li>
                  );
                })}
              </ul>
            </Block>
          ) : null}
          {trace.alternatives.length ? (
            <Block title={`Alternatives considered · ${trace.alternatives.length}`}>
              <ul className="flex flex-col gap-1">
                {trace.alternatives.map((alternative, index) => (
                  <li key={index}>
                    <span className="text-ruvo-text">{alternative.option}</span>
                    {alternative.reason ? ` — ${alternative.reason}` : ''}
                  </li>
                ))}
              </ul>
            </Block>
          ) : null}
          {trace.constraints.length ? (
            <Block title={`Guardrails that fired · ${trace.constraints.length}`}>
              <ul className="flex flex-col gap-1">
                {trace.constraints.map((constraint, index) => (
                  <li key={index}>{constraint}</li>
                ))}
              </ul>
            </Block>
          ) : null}
          {trace.model !== null || trace.latency_ms !== null ? (
            <p className="text-xs text-ruvo-text-muted">
              {[trace.model, trace.latency_ms !== null ? `${trace.latency_ms} ms end-to-end` : null]
                .filter(Boolean)
                .join(' · ')}
            </p>
          ) : null}
        </div>
      ) : null}
    </section>
  );
}
