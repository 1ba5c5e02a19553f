import { SectionCard } from '@/components/ui/card';

const ROLES: readonly [name: string, text: string][] = [
  ['Owner', "full control, billing, and the ability to switch Ruvo's operating mode."],
  ['Manager', 'can change settings and respond to conversations.'],
  ['Agent', 'handles conversations only.'],
  ['Billing admin', 'can see invoices and update payment methods.'],
  ['Read only', "sees the dashboard but can't change anything."],
];

/** What each role may do, one line per role. */
export function AboutRoles() {
  return (
    <SectionCard title="About roles">
      <ul className="flex flex-col gap-1.5 text-body text-ruvo-text-secondary">
        {ROLES.map(([name, text]) => (
          <li key={name}>
            <strong className="text-ruvo-text">{name}</strong> — {text}
          </li>
        ))}
      </ul>
    </SectionCard>
  );
}
