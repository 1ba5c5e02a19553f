'use client';

import { useState } from 'react';
import { SettingsField, SettingsInput } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { failureToast } from '@/lib/content/failure-toast';

/** E-mails the install steps to whoever runs the owner's site. */
export function InstructionsForm() {
  const toast = useToast();
  const [email, setEmail] = useState('');
  const [name, setName] = useState('');
  const [sending, setSending] = useState(false);

  async function send() {
    if (sending) return;
    setSending(true);
    try {
      const reply = await api.sendReviewWidgetInstructions<{ to?: unknown }>({ email, recipient_name: name });
      const to = typeof reply?.to === 'string' && reply.to !== '' ? reply.to : email.trim();
      toast({
        kind: 'success',
        title: 'Instructions sent',
        description: `Sent to ${to}. The technical snippet is only in that email.`,
      });
      setEmail('');
    } catch (error) {
      toast(failureToast("Couldn't send", error));
    } finally {
      setSending(false);
    }
  }

  return (
    <form
      className="flex flex-col gap-3"
      onSubmit={(event) => {
        event.preventDefault();
        void send();
      }}
    >
      <SettingsField label="Web person email">
        <SettingsInput type="email" required value={email} onChange={(event) => setEmail(event.target.value)} />
      </SettingsField>
      <SettingsField label="Their name (optional)">
        <SettingsInput value={name} onChange={(event) => setName(event.target.value)} />
      </SettingsField>
      <Button type="submit" disabled={sending} className="self-start">
        {sending ? 'Sending…' : 'Send setup instructions to my web person'}
      </Button>
    </form>
  );
}
