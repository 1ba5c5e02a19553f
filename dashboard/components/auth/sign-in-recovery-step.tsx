import { Button } from '@/components/ui/button';

/** The recovery codes of a new authenticator, shown once before the user goes on. */
export function SignInRecoveryStep({ codes, onDone }: { codes: string[]; onDone(): void }) {
  return (
    <div className="flex flex-col gap-4">
      <ul className="grid gap-2 font-mono text-body text-ruvo-text md:grid-cols-2" aria-label="Recovery codes">
        {codes.map((recovery) => (
          <li key={recovery} className="ruvo-ledger px-3 py-2">
            {recovery}
          </li>
        ))}
      </ul>
      <Button onClick={onDone}>I saved these codes →</Button>
    </div>
  );
}
