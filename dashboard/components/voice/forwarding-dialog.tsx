'use client';

import { useRef, useState } from 'react';
import { CarrierGuide } from '@/components/forms/carrier-guide';
import { Button } from '@/components/ui/button';
import { Modal } from '@/components/ui/modal';
import { useToast } from '@/components/ui/toast';
import { api, ApiError } from '@/lib/api';
import { forwardingTestLine } from '@/lib/forms/byo-number';
import { DEFAULT_CARRIER, type CarrierId } from '@/lib/forms/carriers';
import { formatPhone } from '@/lib/phone';
import { forwardingToast } from '@/lib/voice/number-card';
import type { ChannelPhoneNumber, ForwardingTestResult } from '@/lib/voice/types';

/** "Watch how to forward": the carrier guide and the forwarding test. */
export function ForwardingDialog({
  open,
  onClose,
  number,
}: {
  open: boolean;
  onClose: () => void;
  number: ChannelPhoneNumber | null;
}) {
  const toast = useToast();
  const [carrier, setCarrier] = useState<CarrierId>(DEFAULT_CARRIER);
  const [testing, setTesting] = useState(false);
  const [line, setLine] = useState<string | null>(null);
  const busy = useRef(false);

  const test = async () => {
    if (busy.current || !number) return;
    busy.current = true;
    setTesting(true);
    try {
      const reply = await api.testByoForwarding<ForwardingTestResult>();
      const result = { ...reply, seen: reply?.seen === true };
      toast(forwardingToast(result));
      setLine(forwardingTestLine(result));
    } catch (error) {
      toast({
        kind: 'error',
        title: "Couldn't check forwarding",
        description: error instanceof ApiError && error.message ? error.message : 'Try again in a moment.',
      });
    } finally {
      busy.current = false;
      setTesting(false);
    }
  };

  return (
    <Modal
      open={open}
      onClose={onClose}
      title="Watch how to forward"
      description="Pick Verizon, AT&T, T-Mobile, or Other. Keypad codes appear once you have an Ruvo number."
    >
      <div className="flex flex-col gap-4">
        {number ? null : (
          <p className="text-body text-ruvo-warn">
            You do not have an Ruvo number yet. The carrier steps are the same — codes appear once you have a number.
          </p>
        )}
        <p className="text-body text-ruvo-text-secondary">
          Pick your carrier. We&apos;ll show what to dial, what you&apos;ll hear, then how to prove it with Test my
          forwarding.
        </p>
        <CarrierGuide
          ruvoNumber={number ? formatPhone(number.phone_number ?? '') : ''}
          carrierId={carrier}
          onCarrierChange={setCarrier}
        />
        <div className="flex flex-wrap items-center gap-3">
          <Button onClick={() => void test()} disabled={!number || testing}>
            {testing ? 'Checking forwarding…' : 'Test my forwarding'}
          </Button>
          {line ? (
            <span className="text-body text-ruvo-text-secondary" data-forwarding-line="">
              {line}
            </span>
          ) : null}
        </div>
      </div>
    </Modal>
  );
}
