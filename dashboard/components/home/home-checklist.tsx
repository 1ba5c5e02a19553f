'use client';
// "Finish setup so Ruvo can answer": the next step with its button, the progress, and the list of all seven.
import Link from 'next/link';
import { ProgressBar } from '@/components/ui/progress-bar';
import { cn } from '@/lib/cn';
import { SETUP_STEPS, type ChecklistView } from '@/lib/home/checklist';
import { routePath } from '@/lib/routes';

const BUTTON = 'ruvo-button-primary inline-flex min-h-11 items-center justify-center px-4 text-body';
const STATE_TEXT = { done: 'Done', next: 'Do this next', later: 'Later' } as const;

export function HomeChecklist({ view }: { view: ChecklistView }) {
  const next = view.next;
  if (!next) return null;
  return (
    <section
      aria-label="Finish setup so Ruvo can answer"
      data-home-setup
      className="ruvo-glass flex flex-col gap-4 p-5"
    >
      <h2 className="ruvo-serif text-heading text-ruvo-text">Finish setup so Ruvo can answer</h2>
      <div className="flex flex-col gap-2 md:flex-row md:items-center md:justify-between">
        <div className="flex flex-col gap-1">
          <p className="text-body text-ruvo-text">
            Next: <span className="font-semibold">{next.title}</span>
          </p>
          <p className="text-body text-ruvo-text-secondary">{next.description}</p>
        </div>
        <Link href={routePath(next.target)} className={BUTTON}>
          {next.button}
        </Link>
      </div>
      <ProgressBar value={(view.doneCount / SETUP_STEPS.length) * 100} label={`${view.doneCount} of 7 done`} />
      <div className="flex items-center justify-between gap-3">
        <h3 className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">Setup</h3>
        <Link href={routePath(next.target)} className="text-body font-medium text-ruvo-brass hover:text-ruvo-text">
          {next.button}
        </Link>
      </div>
      <ol className="flex flex-col gap-1">
        {view.steps.map((step) => (
          <li key={step.id} data-step={step.id} data-state={step.state}>
            <Link
              href={routePath(step.target)}
              className="flex min-h-11 items-center justify-between gap-3 rounded-(--radius-md) px-3 py-2 hover:bg-ruvo-surface-2"
            >
              <span className={cn('text-body', step.state === 'done' ? 'text-ruvo-text-muted' : 'text-ruvo-text')}>
                {step.title}
              </span>
              <span
                className={cn(
                  'text-label',
                  step.state === 'done' && 'text-ruvo-ok',
                  step.state === 'next' && 'font-semibold text-ruvo-brass',
                  step.state === 'later' && 'text-ruvo-text-muted',
                )}
              >
                {STATE_TEXT[step.state]}
              </span>
            </Link>
          </li>
        ))}
      </ol>
    </section>
  );
}
