import type { FormEvent, ReactNode } from 'react';

/** The form of one sign-in step: submitting runs the step's request instead of loading a page. */
export function StepForm({ onSubmit, children }: { onSubmit(): void; children: ReactNode }) {
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onSubmit();
  };
  return (
    <form onSubmit={submit} className="flex flex-col gap-4">
      {children}
    </form>
  );
}
