'use client';
// The collapsed "More connections": the chat widget, Yelp, the utility pages and the QuickBooks company id.
import Link from 'next/link';
import { useState, type FormEvent } from 'react';
import { SettingsInput } from '@/components/settings/settings-field';
import { useSettingsSave } from '@/components/settings/use-settings-save';
import { Button } from '@/components/ui/button';
import { Disclosure } from '@/components/ui/disclosure';
import { routePath } from '@/lib/routes';
import { isIntegrationConnected } from '@/lib/settings/integrations';
import { SAVING_LABEL, settingsBody } from '@/lib/settings/save';
import type { DashboardSettings } from '@/lib/settings/types';
import { StatePill, TileFrame } from './integration-tile-card';

const LINK = 'inline-flex min-h-11 items-center self-start text-body font-medium text-ruvo-brass hover:text-ruvo-text';

function QuickBooksCompanyCard({ stored }: { stored: string }) {
  const { save, saving } = useSettingsSave();
  const [value, setValue] = useState('');
  const submit = (event: FormEvent) => {
    event.preventDefault();
    void save(settingsBody({ quickbooks_realm_id: value }, { optional: ['quickbooks_realm_id'] }), {
      success: { kind: 'success', title: 'QuickBooks company id saved' },
      errorTitle: "Couldn't save company id",
      errorFallback: 'Try again.',
    });
  };
  return (
    <form onSubmit={submit} aria-label="QuickBooks company id" className="ruvo-glass flex flex-col gap-3 p-4">
      <h2 className="text-body font-semibold text-ruvo-text">QuickBooks company id</h2>
      <p className="text-body text-ruvo-text-secondary">
        This is the company id Intuit shows in QuickBooks Online. Ruvo needs it before it can create an invoice.
        Current: {stored || 'none'}
      </p>
      <SettingsInput
        aria-label="QuickBooks company id"
        placeholder="1234567890"
        value={value}
        onChange={(event) => setValue(event.target.value)}
      />
      <Button type="submit" disabled={saving} className="self-start">
        {saving ? SAVING_LABEL : 'Save company id'}
      </Button>
    </form>
  );
}

export function MoreConnections({ record }: { record: DashboardSettings }) {
  const yelp = isIntegrationConnected(record, 'yelp');
  const realm = record.settings?.quickbooks_realm_id;
  return (
    <Disclosure summary="More connections">
      <div className="flex flex-col gap-4">
        <TileFrame name="Website chat widget" pill={<StatePill tone="connect">Not connected</StatePill>}>
          <p className="text-body text-ruvo-text-secondary">
            Puts a chat button on your website so visitors can book and ask questions.
          </p>
          <Link href={routePath('settings-widget')} className={LINK}>
            Open widget settings
          </Link>
        </TileFrame>
        <TileFrame
          name="Yelp"
          pill={<StatePill tone={yelp ? 'connected' : 'connect'}>{yelp ? 'Connected' : 'Not connected'}</StatePill>}
          data-integration="yelp"
        >
          <p className="text-body text-ruvo-text-secondary">
            Saves your public Yelp listing id so reviews can show next to Google.
          </p>
          <Link href={routePath('reviews')} className={LINK}>
            {yelp ? 'Manage Yelp id' : 'Save Yelp business id'}
          </Link>
        </TileFrame>
        <div className="flex flex-col gap-1">
          <p className="text-body text-ruvo-text-secondary">
            Municipal water billing and outages live on a separate page. Those adapters are not certified against Tyler,
            Oracle, NISC, or Cityworks.
          </p>
          <Link href={routePath('settings-utility-cis')} className={LINK}>
            Utility billing &amp; outages
          </Link>
        </div>
        <QuickBooksCompanyCard stored={typeof realm === 'string' ? realm.trim() : ''} />
      </div>
    </Disclosure>
  );
}
