'use client';

import { Button } from '@/components/ui/button';
import { Card } from '@/components/ui/card';
import { formatPhone } from '@/lib/phone';
import { numberStatus } from '@/lib/voice/number-card';
import type { ChannelPhoneNumber } from '@/lib/voice/types';
import { ForwardingCodes } from './forwarding-codes';

export interface VoiceNumberCardProps {
  /** The agent number, when the workspace has one. */
  number: ChannelPhoneNumber | null;
  businessPhone: string | null;
  callsCaught: number | null | undefined;
  onWatchHow: () => void;
}

/** Ruvo's number, the business line forwarded to it, its status and the forwarding codes. */
export function VoiceNumberCard({ number, businessPhone, callsCaught, onWatchHow }: VoiceNumberCardProps) {
  const raw = number?.phone_number ?? '';
  return (
    <Card tone="warm" emphasis="hero" className="flex flex-col gap-4">
      <div className="flex flex-col gap-3 md:flex-row md:items-start md:justify-between" data-number-card="">
        <div className="flex flex-col gap-1.5">
          <p className="ruvo-eyebrow">Ruvo&apos;s number</p>
          <p className="ruvo-serif ruvo-tabular text-large text-ruvo-text" data-agent-number="">
            {number ? formatPhone(raw) : 'No number yet'}
          </p>
          {businessPhone?.trim() ? (
            <p className="text-body text-ruvo-text-secondary">
              Your business number: {formatPhone(businessPhone)}. Keep advertising that line and forward it here.
            </p>
          ) : null}
          <p className="text-body text-ruvo-text-secondary">
            {number
              ? "Forward missed, busy, and declined calls to this number. Ruvo picks up after the fourth ring, when you're on another call, or when you decline."
              : "Get your Ruvo number first. Then we'll show how to forward the number customers already call."}
          </p>
        </div>
        <div className="flex flex-col items-start gap-2 md:items-end">
          <span
            data-number-status=""
            className="rounded-full border border-ruvo-border px-3 py-1 text-label text-ruvo-text"
          >
            {numberStatus(number, callsCaught)}
          </span>
          <Button kind="ghost" onClick={onWatchHow}>
            Watch how
          </Button>
        </div>
      </div>
      {number ? (
        <ForwardingCodes number={raw} />
      ) : (
        <p className="text-body text-ruvo-text-muted">
          Get your Ruvo number first — then we&apos;ll show the codes to forward your shop line here.
        </p>
      )}
    </Card>
  );
}
