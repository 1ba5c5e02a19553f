import type { ReactNode } from 'react';
import type { CallLog } from '@/lib/calls/types';
import { RecordingPlayer } from './recording-player';

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-2">
      <h3 className="ruvo-eyebrow">{title}</h3>
      {children}
    </section>
  );
}

/** What an opened call shows, each part only when the call has it. */
export function CallPanel({ call }: { call: CallLog }) {
  const bullets = call.summary_bullets ?? [];
  const hints = call.intent_hints ?? [];
  return (
    <div data-call-panel className="flex flex-col gap-4 px-3 pt-2 pb-1">
      {call.recording_url ? (
        <Section title="Recording">
          <RecordingPlayer src={call.recording_url} durationSeconds={call.duration_seconds} />
        </Section>
      ) : null}
      {bullets.length ? (
        <Section title="Summary">
          <ul className="list-disc pl-5 text-body text-ruvo-text">
            {bullets.map((bullet, index) => (
              <li key={index}>{bullet}</li>
            ))}
          </ul>
        </Section>
      ) : null}
      {hints.length ? (
        <Section title="Intent signals">
          <ul className="flex flex-wrap gap-2">
            {hints.map((hint, index) => (
              <li
                key={index}
                className="rounded-full bg-ruvo-surface-2 px-2.5 py-1 text-label text-ruvo-text-secondary"
              >
                {hint}
              </li>
            ))}
          </ul>
        </Section>
      ) : null}
      {call.transcript ? (
        <Section title="Transcript">
          <pre className="max-h-64 overflow-auto rounded-(--radius-md) bg-ruvo-surface p-3 font-mono text-label whitespace-pre-wrap text-ruvo-text">
            {call.transcript}
          </pre>
        </Section>
      ) : null}
    </div>
  );
}
