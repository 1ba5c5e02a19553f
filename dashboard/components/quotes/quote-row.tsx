'use client';

import { memo } from 'react';
import { useBusyAction } from '@/components/settings/use-busy-action';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { copyText } from '@/lib/clipboard';
import { openExternalUrl } from '@/lib/desktop/open-external-url';
import {
  canRequestPayment,
  checkoutUrl,
  failureToast,
  hasPortalLink,
  invoiceToast,
  LOOKED_SIGNED_TOAST,
  looksSigned,
  quoteFacts,
  replyPortalLink,
  signatureToast,
} from '@/lib/quotes/quote-rules';
import type { Quote, SignatureReply } from '@/lib/quotes/types';

type Action = 'pay' | 'invoice' | 'sign';

const BUSY_LABELS: Record<Action, string> = {
  pay: 'Starting payment…',
  invoice: 'Creating invoice…',
  sign: 'Sending…',
};

/** One sent estimate and what the owner can do with it; none of the actions re-reads the list. */
export const QuoteRow = memo(function QuoteRow({ quote, customerName }: { quote: Quote; customerName: string }) {
  const toast = useToast();
  const { busy, run } = useBusyAction<Action>();
  const label = (action: Action, idle: string) => (busy === action ? BUSY_LABELS[action] : idle);

  async function copyPortalLink(link: string) {
    if (await copyText(link)) toast({ kind: 'info', title: 'Portal link copied' });
    else toast({ kind: 'error', title: "Couldn't copy", description: link });
  }

  const requestPayment = () =>
    run('pay', async () => {
      try {
        const url = checkoutUrl(await api.requestQuotePayment(quote.id));
        if (url) await openExternalUrl(url);
      } catch (error) {
        toast(failureToast('pay', error));
      }
    });

  const createInvoice = () =>
    run('invoice', async () => {
      try {
        toast(invoiceToast(await api.createQuickbooksInvoice(quote.id)));
      } catch (error) {
        toast(failureToast('invoice', error));
      }
    });

  const sendForSignature = () =>
    run('sign', async () => {
      try {
        const reply = await api.sendQuoteForSignature<SignatureReply>(quote.id);
        if (looksSigned(reply)) {
          toast(LOOKED_SIGNED_TOAST);
          return;
        }
        const link = replyPortalLink(reply);
        if (link) await copyText(link);
        toast(signatureToast(reply));
      } catch (error) {
        toast(failureToast('sign', error));
      }
    });

  return (
    <li data-quote={quote.id} className="ruvo-ledger-row flex flex-col gap-3 px-3 py-3 md:flex-row md:items-center">
      <div className="flex min-w-0 flex-1 flex-col gap-1">
        <span className="truncate text-body font-semibold text-ruvo-text">{customerName}</span>
        <span data-quote-facts="" className="text-label text-ruvo-text-secondary">
          {quoteFacts(quote)}
        </span>
      </div>
      <div className="flex flex-wrap gap-2">
        {hasPortalLink(quote) ? (
          <Button kind="ghost" onClick={() => void copyPortalLink(quote.portal_url)}>
            Copy portal link
          </Button>
        ) : null}
        {canRequestPayment(quote) ? (
          <Button kind="ghost" disabled={busy !== null} onClick={() => void requestPayment()}>
            {label('pay', 'Request payment')}
          </Button>
        ) : null}
        <Button kind="ghost" disabled={busy !== null} onClick={() => void createInvoice()}>
          {label('invoice', 'QuickBooks invoice')}
        </Button>
        <Button kind="ghost" disabled={busy !== null} onClick={() => void sendForSignature()}>
          {label('sign', 'Send for signature')}
        </Button>
      </div>
    </li>
  );
});
