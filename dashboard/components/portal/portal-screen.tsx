'use client';

import { useSearchParams } from 'next/navigation';
import { useRef, useState } from 'react';
import useSWR from 'swr';
import { PageHeader } from '@/components/ui/page-header';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { portalPath } from '@/lib/portal/api';
import { checkoutAddress, linkToken, PORTAL_ACTIONS, portalFailure, portalView } from '@/lib/portal/portal-rules';
import { PortalAppointmentCard } from './portal-appointment-card';
import { PortalQuoteCard } from './portal-quote-card';
import { PublicNotice, PublicPage, PublicPagePlaceholder } from './public-page';

const SCREEN = 'portal';

/** `/portal?t=<token>`: a customer's quotes and visits, signed, paid, confirmed or moved without a sign-in. */
export function PortalScreen() {
  const token = linkToken(useSearchParams());
  const toast = useToast();
  const view = useSWR(token === '' ? null : portalPath(token), () => api.portalView(token), {
    revalidateOnFocus: false,
  });
  const [name, setName] = useState('');
  const [consent, setConsent] = useState(false);
  const [signing, setSigning] = useState(false);
  const signingRef = useRef(false);

  if (token === '') {
    return (
      <PublicNotice
        screen={SCREEN}
        title="Missing portal link"
        text="Open the link your service provider sent. It looks like /portal?t=…"
      />
    );
  }
  if (view.data === undefined && !view.error) return <PublicPagePlaceholder screen={SCREEN} />;
  const shown = view.error ? null : portalView(view.data);
  if (!shown) {
    return (
      <PublicNotice
        screen={SCREEN}
        title="This link isn't valid"
        text="It may have expired. Ask the business for a new quote."
      />
    );
  }

  /** Runs an action that changes the view, then reads the view again. */
  async function act(action: 'approve' | 'confirm' | 'reschedule', call: () => Promise<unknown>) {
    try {
      await call();
      await view.mutate();
      toast({ kind: 'success', title: PORTAL_ACTIONS[action].done });
    } catch (error) {
      toast(portalFailure(action, error));
    }
  }

  async function sign(id: string) {
    if (signingRef.current || !consent) return;
    signingRef.current = true;
    setSigning(true);
    try {
      await act('approve', () => api.approvePortalQuote(token, id, name.trim()));
    } finally {
      signingRef.current = false;
      setSigning(false);
    }
  }

  async function pay(id: string) {
    try {
      const url = checkoutAddress(await api.payPortalQuote(token, id));
      if (!url) throw new Error('no checkout address');
      window.location.assign(url);
    } catch (error) {
      toast(portalFailure('pay', error));
    }
  }

  const signature = { name, consent, signing, onName: setName, onConsent: setConsent };
  return (
    <PublicPage screen={SCREEN}>
      <PageHeader
        eyebrow="Customer portal"
        title={shown.business_name ?? ''}
        kicker={shown.customer_name ? `Hi ${shown.customer_name}.` : undefined}
      />
      {shown.quotes.map((quote) => (
        <PortalQuoteCard
          key={quote.id}
          quote={quote}
          signature={signature}
          onSign={() => void sign(quote.id)}
          onPay={() => void pay(quote.id)}
        />
      ))}
      {shown.appointments.map((appointment) => (
        <PortalAppointmentCard
          key={appointment.id}
          appointment={appointment}
          onConfirm={() => void act('confirm', () => api.confirmPortalAppointment(token, appointment.id))}
          onMove={(startsAt) =>
            void act('reschedule', () => api.reschedulePortalAppointment(token, appointment.id, startsAt))
          }
        />
      ))}
    </PublicPage>
  );
}
