'use client';

import { Button } from '@/components/ui/button';
import { Card } from '@/components/ui/card';
import { useToast } from '@/components/ui/toast';
import { deployment } from '@/lib/deployment';
import { openExternalUrl } from '@/lib/desktop/open-external-url';
import { setupHelpMailto } from '@/lib/voice/setup-help';

/** "Want help setting up call forwarding?": opens an e-mail to support. */
export function SetupHelpCard({ businessName }: { businessName?: string | null }) {
  const toast = useToast();
  const mailbox = deployment.mailboxes.support;
  const ask = async () => {
    const opened = await openExternalUrl(setupHelpMailto(mailbox, businessName));
    if (!opened) {
      toast({
        kind: 'warn',
        title: "Couldn't open your e-mail app",
        description: `Write to ${mailbox} and we'll walk you through the carrier codes.`,
      });
    }
  };
  return (
    <Card tone="warm" className="flex flex-col gap-3 md:flex-row md:items-center md:justify-between">
      <div className="flex flex-col gap-1">
        <h2 className="text-heading text-ruvo-text">Want help setting up call forwarding?</h2>
        <p className="text-body text-ruvo-text-secondary">
          We&apos;ll walk you through the carrier codes for your phone in under five minutes.
        </p>
      </div>
      <Button kind="ghost" onClick={() => void ask()}>
        Get setup help
      </Button>
    </Card>
  );
}
