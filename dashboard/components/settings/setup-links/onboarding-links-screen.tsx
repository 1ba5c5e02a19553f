import Link from 'next/link';
import { AddonSettingsPageShell } from '@/components/settings/settings-page-shell';
import { Card } from '@/components/ui/card';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { routePath } from '@/lib/routes';

const LINK = 'ruvo-button-ghost inline-flex min-h-11 items-center self-start px-4';

/** Where setup carries on: the Home checklist, the deep-dive interview and the setup wizard. */
export function OnboardingLinksScreen() {
  return (
    <AddonSettingsPageShell
      eyebrow="Settings · Workspace setup"
      title="Finish setup"
      kicker="A short checklist on Home walks you through the rest. Nothing here waits on a person."
    >
      <div data-screen="settings-onboarding" className="flex flex-col gap-4">
        <Card tone="ledger">
          <div className="flex flex-col gap-2">
            <p className="ruvo-eyebrow">Workspace setup</p>
            <h2 className="ruvo-serif text-heading text-ruvo-text">Follow the checklist on Home</h2>
            <p className="text-body text-ruvo-text-secondary">
              Business info, hours, phone forwarding, website chat, and calendar — one step at a time, with a link for
              each.
            </p>
            <Link href={routePath('home')} className={LINK}>
              Open Home checklist
            </Link>
          </div>
        </Card>
        <Card tone="ledger">
          <div className="flex flex-col gap-2">
            <p className="ruvo-eyebrow">Profession Deep Dive</p>
            <h2 className="ruvo-serif text-heading text-ruvo-text">Teach Ruvo how your shop talks</h2>
            <p className="text-body text-ruvo-text-secondary">
              A self-paced interview of about 60 to 90 minutes. Skip any topic you like; nothing goes live until you
              approve it.
            </p>
            <Link href={routePath('settings-deep-dive')} className={LINK}>
              Open Profession Deep Dive
            </Link>
          </div>
        </Card>
        <EmptyStateCard
          title="You can also revisit the setup wizard"
          description="Hours, services, your Ruvo number, and a website read are what unlock Ruvo for customers. Open the wizard only if you want to walk through those answers again."
          cta={
            <Link href={routePath('onboarding')} className={LINK}>
              Review setup wizard
            </Link>
          }
        />
      </div>
    </AddonSettingsPageShell>
  );
}
