'use client';

import { useState } from 'react';
import useSWR from 'swr';
import { Button } from '@/components/ui/button';
import { Card } from '@/components/ui/card';
import { ProgressBar } from '@/components/ui/progress-bar';
import { Skeleton } from '@/components/ui/skeleton';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import { fetchKey } from '@/lib/fetch-key';
import { BYO_NUMBER_PATH } from '@/lib/forms/api';
import {
  forwardingTestLine,
  forwardingTestProgress,
  normaliseByoNumberStatus,
  type ForwardingTestState,
} from '@/lib/forms/byo-number';
import { carrierOf, CHIP_CARRIERS, DEFAULT_CARRIER, type CarrierId } from '@/lib/forms/carriers';
import { speakDialCode } from '@/lib/forms/dial-codes';
import { forwardingSteps, PHONE_HINT, testCallSteps, TEXTING_NOTE } from '@/lib/forms/forwarding';
import { formatPhone } from '@/lib/phone';
import { CarrierGuide } from './carrier-guide';

type Action = 'start' | 'confirm' | 'test';

interface ForwardingTestReply {
  seen?: boolean;
  from_number?: string | null;
  window_minutes?: number;
}

const LABEL = 'text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary';
const FIELD = 'ruvo-field min-h-11 w-full px-3 py-2 text-body';

/** Verifying the business number customers already know, and teaching how to forward it to Ruvo. */
export function ByoNumberCard() {
  const push = useToast();
  const { data, error, isLoading, mutate } = useSWR(BYO_NUMBER_PATH, fetchKey);
  const [phone, setPhone] = useState('');
  const [code, setCode] = useState('');
  const [busy, setBusy] = useState<Action | null>(null);
  const [carrier, setCarrier] = useState<CarrierId>(DEFAULT_CARRIER);
  const [test, setTest] = useState<{ state: ForwardingTestState; line: string | null }>({ state: 'idle', line: null });

  if (error) return null;
  if (isLoading || data === undefined) {
    return (
      <Card>
        <div aria-label="Loading" className="flex flex-col gap-3">
          <Skeleton className="h-6 w-1/2" />
          <Skeleton className="h-24" />
        </div>
      </Card>
    );
  }

  const status = normaliseByoNumberStatus(data);
  const ruvoNumber = formatPhone(status.ruvo_number);
  const businessNumber = formatPhone(status.business_number);

  // One call at a time: a second action waits until the running one has answered.
  const run = async (action: Action, work: () => Promise<void>) => {
    if (busy) return;
    setBusy(action);
    try {
      await work();
    } finally {
      setBusy(null);
    }
  };

  const start = () =>
    run('start', async () => {
      try {
        const reply = await api.startByoNumberVerification<{ call_placed?: boolean }>(phone);
        if (reply?.call_placed === true) {
          push({
            kind: 'success',
            title: 'Verification call placed',
            description: 'Answer the call. Ruvo will speak a six-digit code.',
          });
        } else {
          push({
            kind: 'info',
            title: 'Code ready — call not placed',
            description:
              'Twilio is not connected in this environment, so no call went out. Ask support to place the verification call, or retry once voice is live.',
          });
        }
        await mutate();
      } catch (failure) {
        push({
          kind: 'error',
          title: "Couldn't start verification",
          description: apiMessageOr(failure, 'Check the number and try again.'),
        });
      }
    });

  const confirm = () =>
    run('confirm', async () => {
      try {
        await api.confirmByoNumber(code);
        push({
          kind: 'success',
          title: 'Business number verified',
          description: 'Forward that line to your Ruvo number using the codes below.',
        });
        setCode('');
        await mutate();
      } catch (failure) {
        push({
          kind: 'error',
          title: "Code didn't match",
          description: apiMessageOr(failure, 'Listen again and retry.'),
        });
      }
    });

  const testForwarding = () =>
    run('test', async () => {
      setTest((previous) => ({ ...previous, state: 'running' }));
      try {
        const reply = (await api.testByoForwarding<ForwardingTestReply>()) ?? {};
        const seen = reply.seen === true;
        setTest({ state: seen ? 'seen' : 'unseen', line: forwardingTestLine({ ...reply, seen }) });
        if (seen) {
          push({
            kind: 'success',
            title: 'Forwarding works',
            description: 'Ruvo saw an inbound call for this shop in the last 15 minutes.',
          });
        } else {
          push({
            kind: 'info',
            title: 'No forwarded call yet',
            description: 'Place a call to your published number (or wait for a customer), then test again.',
          });
        }
      } catch (failure) {
        setTest((previous) => ({ ...previous, state: previous.line ? previous.state : 'idle' }));
        push({
          kind: 'error',
          title: "Couldn't check forwarding",
          description: apiMessageOr(failure, 'Try again in a moment.'),
        });
      }
    });

  const verified = status.verified && status.business_number !== '';
  return (
    <Card>
      <section aria-label="Use my business number" className="flex flex-col gap-4">
        <header className="flex flex-col gap-1">
          <h2 className="text-heading font-semibold text-ruvo-text">Use my business number</h2>
          <p className="text-body text-ruvo-text-secondary">
            Keep the number customers already know. Forward it to Ruvo. We prove ownership with a spoken code on a voice
            call — never a text.
          </p>
          <p className="text-label text-ruvo-text-muted">{TEXTING_NOTE}</p>
        </header>

        {verified ? (
          <p className="text-body font-medium text-ruvo-ok" data-byo-verified="">
            Verified: {businessNumber} → Ruvo {ruvoNumber}
          </p>
        ) : (
          <form
            className="flex flex-col gap-2"
            onSubmit={(event) => {
              event.preventDefault();
              if (phone.trim().length >= 7) void start();
            }}
          >
            <label className="flex flex-col gap-1.5">
              <span className={LABEL}>Published business number</span>
              <input
                type="tel"
                inputMode="tel"
                autoComplete="tel"
                placeholder="(303) 555-0100"
                className={FIELD}
                value={phone}
                onChange={(event) => setPhone(event.target.value)}
              />
              <span className="text-label text-ruvo-text-muted">{PHONE_HINT}</span>
            </label>
            <Button type="submit" className="self-start" disabled={busy !== null || phone.trim().length < 7}>
              {busy === 'start' ? 'Calling…' : 'Call me with a code'}
            </Button>
          </form>
        )}

        {status.pending || !status.verified ? (
          <form
            className="flex flex-col gap-2"
            onSubmit={(event) => {
              event.preventDefault();
              if (code.length >= 4) void confirm();
            }}
          >
            <label className="flex flex-col gap-1.5">
              <span className={LABEL}>Spoken 6-digit code</span>
              <input
                type="text"
                inputMode="numeric"
                autoComplete="one-time-code"
                className={FIELD}
                value={code}
                onChange={(event) => setCode(event.target.value.replace(/\D/g, '').slice(0, 6))}
              />
            </label>
            <Button type="submit" className="self-start" disabled={busy !== null || code.length < 4}>
              {busy === 'confirm' ? 'Checking…' : 'Confirm number'}
            </Button>
          </form>
        ) : null}

        {status.ruvo_number !== '' ? (
          <div className="flex flex-col gap-3">
            <h3 className="text-body font-semibold text-ruvo-text">Forward calls to {ruvoNumber}</h3>
            <ol className="list-decimal space-y-1 pl-5 text-body text-ruvo-text-secondary">
              {forwardingSteps(ruvoNumber).map((step) => (
                <li key={step}>{step}</li>
              ))}
            </ol>
            <CarrierGuide ruvoNumber={ruvoNumber} carrierId={carrier} onCarrierChange={setCarrier} />
            <p className="text-label text-ruvo-text-muted">
              Shortcuts by carrier — spoken the way you dial them. The clip above walks the same steps.
            </p>
            {status.carriers.length > 0 ? (
              <div className="overflow-x-auto">
                <table className="w-full text-left text-label">
                  <thead className="text-ruvo-text-secondary">
                    <tr>
                      <th className="py-1 pr-3">Carrier</th>
                      <th className="py-1 pr-3">Always</th>
                      <th className="py-1 pr-3">No-answer</th>
                      <th className="py-1 pr-3">Busy</th>
                      <th className="py-1">Cancel</th>
                    </tr>
                  </thead>
                  <tbody className="text-ruvo-text">
                    {status.carriers.map((entry) => {
                      const chip = (CHIP_CARRIERS as readonly string[]).includes(entry.id);
                      return (
                        <tr
                          key={entry.id}
                          data-carrier-row={entry.id}
                          onClick={() => {
                            if (chip) setCarrier(carrierOf(entry.id).id);
                          }}
                          className={chip ? 'cursor-pointer hover:bg-ruvo-surface-2' : undefined}
                        >
                          <td className="py-1 pr-3 font-medium">{entry.name}</td>
                          <td className="py-1 pr-3">{speakDialCode(entry.always, ruvoNumber)}</td>
                          <td className="py-1 pr-3">{speakDialCode(entry.no_answer, ruvoNumber)}</td>
                          <td className="py-1 pr-3">{speakDialCode(entry.busy, ruvoNumber)}</td>
                          <td className="py-1">{speakDialCode(entry.cancel, ruvoNumber)}</td>
                        </tr>
                      );
                    })}
                  </tbody>
                </table>
              </div>
            ) : null}
            <h3 className="text-body font-semibold text-ruvo-text">Test with a call</h3>
            <ol className="list-decimal space-y-1 pl-5 text-body text-ruvo-text-secondary">
              {testCallSteps(businessNumber, ruvoNumber).map((step) => (
                <li key={step}>{step}</li>
              ))}
            </ol>
          </div>
        ) : (
          <p className="text-body text-ruvo-text-secondary">
            Connect an Ruvo number above first — that is the number you forward to.
          </p>
        )}

        <div className="flex flex-col gap-2">
          <div className="flex flex-wrap items-center gap-3">
            <Button kind="ghost" disabled={busy !== null} onClick={() => void testForwarding()}>
              {busy === 'test' ? 'Checking forwarding…' : 'Test my forwarding'}
            </Button>
            {test.line ? (
              <span className="text-label text-ruvo-text-secondary" data-forwarding-line="">
                {test.line}
              </span>
            ) : null}
          </div>
          {test.state !== 'idle' ? (
            <ProgressBar value={forwardingTestProgress(test.state)} label="Forwarding test" />
          ) : null}
        </div>
      </section>
    </Card>
  );
}
