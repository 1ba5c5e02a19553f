'use client';

import { Plus, Trash2 } from 'lucide-react';
import { DurationInput } from '@/components/forms/duration-input';
import { SettingsInput } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { emptyService, type DraftFaq, type DraftService } from '@/lib/onboarding/draft';
import { PriceInput } from './price-input';
import type { StepProps } from './step-props';
import { StepHeading, WebsiteBadge } from './wizard-frame';

function ServiceRow({
  service,
  index,
  onlyRow,
  onChange,
  onRemove,
}: {
  service: DraftService;
  index: number;
  onlyRow: boolean;
  onChange: (change: Partial<DraftService>) => void;
  onRemove: () => void;
}) {
  const n = index + 1;
  return (
    <div data-service-row={n} className="grid grid-cols-[1fr_6rem_6rem_auto_auto] items-center gap-2">
      <span className="flex flex-col gap-1">
        <SettingsInput
          aria-label={`Service ${n} name`}
          placeholder="Drain cleaning"
          maxLength={80}
          value={service.name}
          onChange={(event) => onChange({ name: event.target.value })}
        />
        {service.source === 'website' ? <WebsiteBadge /> : null}
      </span>
      <DurationInput
        aria-label={`Service ${n} duration in minutes`}
        className="w-full"
        value={service.duration_minutes}
        onChange={(minutes) => onChange({ duration_minutes: minutes })}
      />
      <PriceInput
        label={`Service ${n} price in dollars`}
        cents={service.price_cents}
        onChange={(cents) => onChange({ price_cents: cents })}
      />
      <input
        type="checkbox"
        aria-label={`Service ${n} emergency`}
        title="If checked, Ruvo can offer this service outside your normal business hours."
        checked={service.emergency}
        onChange={(event) => onChange({ emergency: event.target.checked })}
        className="size-5"
      />
      <Button kind="ghost" aria-label="Remove service" title="Remove service" disabled={onlyRow} onClick={onRemove}>
        <Trash2 aria-hidden="true" className="size-4" />
      </Button>
    </div>
  );
}

function FaqList({ faqs, onChange }: { faqs: DraftFaq[]; onChange: (faqs: DraftFaq[]) => void }) {
  const set = (index: number, change: Partial<DraftFaq>) =>
    onChange(faqs.map((faq, at) => (at === index ? { ...faq, ...change } : faq)));
  return (
    <section aria-label="FAQs" className="flex flex-col gap-3">
      <h2 className="text-body font-semibold text-ruvo-text">
        FAQs <WebsiteBadge />
      </h2>
      <p className="text-label text-ruvo-text-secondary">
        Kept on Go live. Remove any that are wrong — Ruvo will not invent answers.
      </p>
      {faqs.map((faq, index) => (
        <div key={index} data-faq={index + 1} className="ruvo-glass flex flex-col gap-2 p-3">
          <SettingsInput
            aria-label={`FAQ ${index + 1} question`}
            value={faq.question}
            onChange={(event) => set(index, { question: event.target.value })}
          />
          <textarea
            aria-label={`FAQ ${index + 1} answer`}
            className="ruvo-field min-h-20 w-full px-3 py-2 text-body"
            value={faq.answer}
            onChange={(event) => set(index, { answer: event.target.value })}
          />
          <div>
            <Button kind="ghost" onClick={() => onChange(faqs.filter((_, at) => at !== index))}>
              Remove FAQ
            </Button>
          </div>
        </div>
      ))}
    </section>
  );
}

export function StepServices({ draft, update }: StepProps) {
  const setService = (index: number, change: Partial<DraftService>) =>
    update((current) => ({
      services: current.services.map((service, at) => (at === index ? { ...service, ...change } : service)),
    }));
  return (
    <div className="flex flex-col gap-5">
      <StepHeading
        title="What do you do?"
        kicker="Add each main service. Ruvo uses these to qualify leads and set price expectations. Website rows stay drafts until Go live."
      />
      <div className="flex flex-col gap-2">
        <div
          aria-hidden="true"
          className="grid grid-cols-[1fr_6rem_6rem_auto_auto] gap-2 text-label uppercase tracking-wide text-ruvo-text-secondary"
        >
          <span>Service</span>
          <span>Minutes</span>
          <span>Price $</span>
          <span>Emergency</span>
          <span className="w-11" />
        </div>
        {draft.services.map((service, index) => (
          <ServiceRow
            key={index}
            service={service}
            index={index}
            onlyRow={draft.services.length === 1}
            onChange={(change) => setService(index, change)}
            onRemove={() => update((current) => ({ services: current.services.filter((_, at) => at !== index) }))}
          />
        ))}
      </div>
      <p className="text-label text-ruvo-text-muted">
        Minutes = how long this service typically takes. Tick “Emergency” if it’s something you’ll handle outside
        business hours.
      </p>
      <div>
        <Button kind="ghost" onClick={() => update((current) => ({ services: [...current.services, emptyService()] }))}>
          <Plus aria-hidden="true" className="size-4" /> Add another service
        </Button>
      </div>
      {draft.faqs.length > 0 ? <FaqList faqs={draft.faqs} onChange={(faqs) => update({ faqs })} /> : null}
    </div>
  );
}
