'use client';

import { Button } from '@/components/ui/button';
import { canPay, canSign, certificateLines, quoteHeading, quoteItems } from '@/lib/portal/portal-rules';
import type { PortalQuote } from '@/lib/portal/types';

export interface SignatureInput {
  name: string;
  consent: boolean;
  signing: boolean;
  onName(name: string): void;
  onConsent(consent: boolean): void;
}

/** One quote of the portal: its lines, the signing form while it waits for one, the certificate, and paying. */
export function PortalQuoteCard({
  quote,
  signature,
  onSign,
  onPay,
}: {
  quote: PortalQuote;
  signature: SignatureInput;
  onSign(): void;
  onPay(): void;
}) {
  const certificate = certificateLines(quote.signature_certificate);
  return (
    <article data-portal-quote={quote.id} className="ruvo-glass flex flex-col gap-3 p-5">
      <h2 className="ruvo-serif text-heading text-ruvo-text">{quoteHeading(quote)}</h2>
      <ul className="flex flex-col gap-1 text-body text-ruvo-text-secondary">
        {quoteItems(quote).map((item, index) => (
          <li key={index}>{item}</li>
        ))}
      </ul>
      {canSign(quote) ? (
        <form
          className="flex flex-col gap-3"
          onSubmit={(event) => {
            event.preventDefault();
            onSign();
          }}
        >
          <p className="text-body text-ruvo-text">Review the lines above. Typing your name is your signature.</p>
          <input
            aria-label="Your legal name"
            className="ruvo-field min-h-11 w-full px-3 py-2 text-body"
            placeholder="Type your legal name"
            value={signature.name}
            onChange={(event) => signature.onName(event.target.value)}
          />
          <label className="flex items-start gap-2 text-body text-ruvo-text-secondary">
            <input
              type="checkbox"
              className="mt-1"
              checked={signature.consent}
              onChange={(event) => signature.onConsent(event.target.checked)}
            />
            I agree that typing my name is my electronic signature on this quote.
          </label>
          <Button type="submit" disabled={!signature.consent || signature.signing}>
            Sign and approve
          </Button>
        </form>
      ) : null}
      {certificate ? (
        <section data-certificate="" className="ruvo-glass-warm flex flex-col gap-1 p-4 text-body">
          <h3 className="font-semibold text-ruvo-text">Certificate of completion</h3>
          {certificate.map((line) => (
            <p key={line} className="break-all text-ruvo-text-secondary">
              {line}
            </p>
          ))}
        </section>
      ) : null}
      {canPay(quote) ? (
        <Button kind="ghost" onClick={onPay}>
          Pay now
        </Button>
      ) : null}
    </article>
  );
}
