'use client';

import { useEffect, useState } from 'react';
import { SettingsField, SettingsInput, SettingsSelect } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { Modal } from '@/components/ui/modal';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { copyText } from '@/lib/clipboard';
import {
  afterCreate,
  chooseService,
  createdId,
  createdToast,
  EMPTY_DRAFT,
  failureToast,
  newQuoteBody,
  replyPortalLink,
  type PriceListEntry,
  type QuoteDraft,
} from '@/lib/quotes/quote-rules';
import type { DeliveryReply } from '@/lib/quotes/types';

export interface NewQuoteDialogProps {
  open: boolean;
  onClose: () => void;
  /** Customers by id, in book order. */
  customers: ReadonlyMap<string, string>;
  services: readonly PriceListEntry[];
  /** The customer the screen was opened for. */
  presetCustomer: string;
  onCreated: () => void;
}

/** Writing an estimate from the price list (or as one custom line), then sending it to the customer at once. */
export function NewQuoteDialog({ open, onClose, customers, services, presetCustomer, onCreated }: NewQuoteDialogProps) {
  const toast = useToast();
  const [draft, setDraft] = useState<QuoteDraft>(EMPTY_DRAFT);
  const [sending, setSending] = useState(false);
  const set = (patch: Partial<QuoteDraft>) => setDraft((current) => ({ ...current, ...patch }));

  useEffect(() => {
    if (presetCustomer !== '') setDraft((current) => ({ ...current, customerId: presetCustomer }));
  }, [presetCustomer]);

  async function submit() {
    if (sending) return;
    const body = newQuoteBody(draft);
    if (!body) return;
    setSending(true);
    try {
      const reply = await api.sendQuote<DeliveryReply>(createdId(await api.createQuote(body)));
      onCreated();
      onClose();
      setDraft(afterCreate);
      const link = replyPortalLink(reply);
      if (link) await copyText(link);
      toast(createdToast(reply));
    } catch (error) {
      toast(failureToast('create', error));
    } finally {
      setSending(false);
    }
  }

  // A customer named in the address but not among the first 200 is still offered, under its id.
  const choices = [...customers];
  if (draft.customerId !== '' && !customers.has(draft.customerId)) choices.push([draft.customerId, draft.customerId]);
  const custom = draft.serviceName === '';

  return (
    <Modal
      open={open}
      onClose={onClose}
      title="New quote"
      description="Pick a service from your price list. Ruvo will not invent a price."
      dismissable={!sending}
    >
      <form
        className="flex flex-col gap-4"
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <SettingsField label="Customer">
          <SettingsSelect
            required
            value={draft.customerId}
            onChange={(event) => set({ customerId: event.target.value })}
          >
            <option value="">Select…</option>
            {choices.map(([id, name]) => (
              <option key={id} value={id}>
                {name}
              </option>
            ))}
          </SettingsSelect>
        </SettingsField>
        <SettingsField label="Service (price list)">
          <SettingsSelect
            value={draft.serviceName}
            onChange={(event) => setDraft((current) => chooseService(current, event.target.value, services))}
          >
            <option value="">Custom line…</option>
            {services.map((service) => (
              <option key={service.name} value={service.name}>
                {service.label}
              </option>
            ))}
          </SettingsSelect>
        </SettingsField>
        <SettingsField label="Description">
          <SettingsInput
            required
            value={draft.description}
            onChange={(event) => set({ description: event.target.value })}
          />
        </SettingsField>
        <div className="grid gap-4 md:grid-cols-2">
          <SettingsField label="Quantity">
            <SettingsInput
              type="number"
              min={1}
              step={1}
              required={custom}
              value={draft.quantity}
              onChange={(event) => set({ quantity: event.target.value })}
            />
          </SettingsField>
          <SettingsField label="Unit price (dollars)">
            <SettingsInput
              type="number"
              min={0}
              step={0.01}
              required={custom}
              value={draft.unitPrice}
              onChange={(event) => set({ unitPrice: event.target.value })}
            />
          </SettingsField>
        </div>
        <div className="flex justify-end gap-2">
          <Button kind="ghost" onClick={onClose} disabled={sending}>
            Cancel
          </Button>
          <Button type="submit" disabled={sending || draft.customerId === ''}>
            {sending ? 'Sending…' : 'Create and send'}
          </Button>
        </div>
      </form>
    </Modal>
  );
}
