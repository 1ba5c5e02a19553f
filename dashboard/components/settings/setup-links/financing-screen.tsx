import { SettingsPageShell } from '@/components/settings/settings-page-shell';
import { Card } from '@/components/ui/card';

/** A retired screen: it only says that no customer financing is offered. */
export function FinancingScreen() {
  return (
    <SettingsPageShell
      title="Customer financing"
      subtitle="Ruvo does not offer customer loans. Billing is your Ruvo subscription and optional Stripe Checkout for job payments."
    >
      <Card tone="ledger">
        <p data-screen="settings-financing" className="text-body text-ruvo-text">
          This page is retired. The AI does not collect loan applications or decide credit.
        </p>
      </Card>
    </SettingsPageShell>
  );
}
