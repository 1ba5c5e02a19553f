'use client';
// Outgoing webhooks: the API key (the full key shown only during the visit that issued it), event subscriptions
// and the latest deliveries. One busy flag covers every call of the card.
import { useRef, useState, type FormEvent } from 'react';
import useSWR, { useSWRConfig } from 'swr';
import { SettingsInput, SettingsSelect } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { fetchKey } from '@/lib/fetch-key';
import { saveErrorToast } from '@/lib/settings/save';
import {
  WEBHOOKS_KEY,
  apiKeyText,
  deliveryLine,
  issuedApiKey,
  readWebhookOverview,
  shownDeliveries,
  subscriptionLine,
  webhookEventChoices,
} from '@/lib/settings/webhooks';
import type { ToastInput } from '@/lib/toasts';

const ZAPIER_LEAD = 'Use Webhooks by Zapier with a Catch Hook URL. Ruvo is not a listed Zapier app. ';

function Section({ title, children }: { title: string; children: React.ReactNode }) {
  return (
    <section aria-label={title} className="flex flex-col gap-2">
      <h3 className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">{title}</h3>
      {children}
    </section>
  );
}

export function WebhooksCard() {
  const push = useToast();
  const { mutate } = useSWRConfig();
  const { data, error, isLoading } = useSWR(WEBHOOKS_KEY, fetchKey, { revalidateOnFocus: false });
  // The full key lives only here: it is gone once the screen is left.
  const [issuedKey, setIssuedKey] = useState<string | undefined>(undefined);
  const [event, setEvent] = useState('');
  const [targetUrl, setTargetUrl] = useState('');
  const [busy, setBusy] = useState(false);
  const running = useRef(false);

  const failed = Boolean(error) && data === undefined;
  const overview = readWebhookOverview(data);
  const events = webhookEventChoices(overview);
  const chosenEvent = events.includes(event) ? event : events[0]!;
  const off = busy || failed || data === undefined;

  /** Runs one call of the card; a click while another runs is ignored. */
  const run = async (
    call: () => Promise<unknown>,
    success: ToastInput | ((reply: unknown) => ToastInput),
    failure: { errorTitle: string; errorFallback: string },
    after?: (reply: unknown) => void,
  ) => {
    if (running.current) return;
    running.current = true;
    setBusy(true);
    try {
      const reply = await call();
      after?.(reply);
      push(typeof success === 'function' ? success(reply) : success);
      void mutate(WEBHOOKS_KEY).catch(() => {});
    } catch (caught) {
      push(saveErrorToast(caught, failure));
    } finally {
      running.current = false;
      setBusy(false);
    }
  };

  const configured = overview.apiKey.configured;
  const issueKey = () =>
    run(
      () => api.issueWebhookApiKey(configured),
      {
        kind: 'success',
        title: configured ? 'API key rotated' : 'API key generated',
        description: 'Copy it now. Ruvo only stores a hash.',
      },
      { errorTitle: 'API key failed', errorFallback: "Couldn't update the key." },
      (reply) => setIssuedKey(issuedApiKey(reply)),
    );
  const revokeKey = () =>
    run(
      () => api.revokeWebhookApiKey(),
      { kind: 'success', title: 'API key revoked' },
      { errorTitle: 'Revoke failed', errorFallback: "Couldn't revoke the key." },
      () => setIssuedKey(undefined),
    );
  const subscribe = (submit: FormEvent) => {
    submit.preventDefault();
    if (!targetUrl.trim()) return;
    void run(
      () => api.subscribeWebhook(chosenEvent, targetUrl),
      { kind: 'success', title: 'Webhook subscription saved' },
      { errorTitle: 'Subscribe failed', errorFallback: "Couldn't save the hook." },
      () => setTargetUrl(''),
    );
  };
  const unsubscribe = (id: string) =>
    run(
      () => api.unsubscribeWebhook(id),
      { kind: 'success', title: 'Subscription removed' },
      { errorTitle: 'Remove failed', errorFallback: "Couldn't remove the hook." },
    );

  const deliveries = shownDeliveries(overview.deliveries);
  return (
    <section aria-label="Zapier / Webhooks" data-webhooks className="ruvo-glass flex flex-col gap-4 p-4">
      <h2 className="text-body font-semibold text-ruvo-text">Zapier / Webhooks</h2>
      {isLoading && data === undefined ? null : (
        <>
          {failed ? (
            <p role="alert" className="text-body text-ruvo-crit">
              Couldn&apos;t load the webhook settings. Reload the page to try again.
            </p>
          ) : (
            <p className="text-body text-ruvo-text-secondary">
              {ZAPIER_LEAD}
              {overview.guide}
            </p>
          )}
          <Section title="API key">
            <code data-api-key className="ruvo-field break-all px-3 py-2 font-mono text-body">
              {apiKeyText(issuedKey, overview.apiKey)}
            </code>
            <div className="flex flex-wrap gap-2">
              <Button disabled={off} onClick={() => void issueKey()}>
                {configured ? 'Rotate key' : 'Generate key'}
              </Button>
              {configured ? (
                <Button kind="ghost" disabled={off} onClick={() => void revokeKey()}>
                  Revoke key
                </Button>
              ) : null}
            </div>
          </Section>
          <Section title="Subscriptions">
            <form onSubmit={subscribe} className="flex flex-col gap-2 md:flex-row">
              <SettingsSelect
                aria-label="Event"
                value={chosenEvent}
                disabled={off}
                onChange={(change) => setEvent(change.target.value)}
                className="md:w-56"
              >
                {events.map((name) => (
                  <option key={name} value={name}>
                    {name}
                  </option>
                ))}
              </SettingsSelect>
              <SettingsInput
                type="url"
                aria-label="Hook URL"
                placeholder="https://hooks.zapier.com/hooks/catch/123456/abcdef/"
                value={targetUrl}
                disabled={failed}
                onChange={(change) => setTargetUrl(change.target.value)}
              />
              <Button type="submit" disabled={off || !targetUrl.trim()}>
                Subscribe
              </Button>
            </form>
            {overview.subscriptions.length === 0 ? (
              <p className="text-body text-ruvo-text-muted">No subscriptions yet.</p>
            ) : (
              <ul className="flex flex-col gap-2">
                {overview.subscriptions.map((subscription) => (
                  <li key={subscription.id} data-subscription={subscription.id} className="flex items-center gap-3">
                    <div className="flex min-w-0 flex-1 flex-col">
                      <span className="text-body text-ruvo-text">{subscriptionLine(subscription)}</span>
                      <span className="truncate text-label text-ruvo-text-muted">{subscription.target_url}</span>
                    </div>
                    <Button kind="ghost" disabled={off} onClick={() => void unsubscribe(subscription.id)}>
                      Remove
                    </Button>
                  </li>
                ))}
              </ul>
            )}
          </Section>
          <Section title="Recent deliveries">
            {deliveries.length === 0 ? (
              <p className="text-body text-ruvo-text-muted">No deliveries yet. Events fire from real Ruvo activity.</p>
            ) : (
              <ul className="flex flex-col gap-1">
                {deliveries.map((delivery, index) => (
                  <li key={`${delivery.id}-${index}`} data-delivery className="text-body text-ruvo-text-secondary">
                    {deliveryLine(delivery)}
                  </li>
                ))}
              </ul>
            )}
          </Section>
        </>
      )}
    </section>
  );
}
