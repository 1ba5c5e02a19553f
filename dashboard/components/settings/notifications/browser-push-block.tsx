'use client';

import { useRef, useState } from 'react';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { enableWebPush, pushFailureMessage, type PushStatus } from '@/lib/settings/web-push';

/** The page's push facilities, as far as this browser has them. */
function pagePush() {
  const container =
    typeof navigator !== 'undefined' && 'serviceWorker' in navigator ? navigator.serviceWorker : undefined;
  return { serviceWorker: container, hasPushManager: typeof window !== 'undefined' && 'PushManager' in window };
}

export function BrowserPushBlock() {
  const push = useToast();
  const [status, setStatus] = useState<PushStatus>('not checked');
  const [working, setWorking] = useState(false);
  const busy = useRef(false);

  const enable = async () => {
    if (busy.current) return;
    busy.current = true;
    setWorking(true);
    try {
      await enableWebPush({
        vapidKey: () => api.pushVapidKey(),
        subscribe: (body) => api.subscribePush(body),
        ...pagePush(),
        sleep: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
      });
      setStatus('subscribed');
      push({ kind: 'success', title: 'Browser notifications on' });
    } catch (error) {
      setStatus('unavailable');
      push({ kind: 'error', title: "Couldn't enable Web Push", description: pushFailureMessage(error) });
    } finally {
      busy.current = false;
      setWorking(false);
    }
  };

  return (
    <SectionCard title="Browser push">
      <div className="flex flex-col gap-3">
        <p className="text-body text-ruvo-text-secondary">
          Uses the existing PWA. Native App Store apps are not in this product. Status:{' '}
          <span data-push-status="">{status}</span>
        </p>
        <div>
          <Button kind="ghost" disabled={working} aria-busy={working || undefined} onClick={() => void enable()}>
            {working ? 'Enabling…' : 'Enable browser notifications'}
          </Button>
        </div>
      </div>
    </SectionCard>
  );
}
