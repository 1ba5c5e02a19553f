'use client';

import { useState, type FormEvent } from 'react';
import { Button } from '@/components/ui/button';
import { Modal } from '@/components/ui/modal';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { ASSIGNABLE_ROLES, inviteReply, roleLabel, type AssignableRole } from '@/lib/settings/staff';
import { saveErrorToast } from '@/lib/settings/save';
import { SettingsField, SettingsInput, SettingsSelect } from '../settings-field';
import { copyText } from '@/lib/clipboard';
import { STAFF_TRY_AGAIN } from './staff-action';

/**
 * Invites one teammate by e-mail. When the service could not send the mail, the link is shown to be shared by hand;
 * closing then reloads the overview so the new invite is listed.
 */
export function InviteDialog({
  open,
  onClose,
  onInvited,
}: {
  open: boolean;
  onClose: () => void;
  onInvited: () => Promise<unknown>;
}) {
  const push = useToast();
  const [email, setEmail] = useState('');
  const [role, setRole] = useState<AssignableRole>('agent');
  const [link, setLink] = useState<string | null>(null);
  const [sending, setSending] = useState(false);

  const reset = () => {
    setEmail('');
    setRole('agent');
    setLink(null);
  };
  const close = () => {
    if (sending) return;
    const shown = link !== null;
    reset();
    onClose();
    if (shown) void onInvited();
  };

  const send = async (event: FormEvent) => {
    event.preventDefault();
    if (sending || email.trim() === '') return;
    setSending(true);
    try {
      const reply = inviteReply(await api.inviteStaff(email.trim(), role));
      if (reply.email_sent) {
        reset();
        onClose();
        void onInvited();
        push({ kind: 'success', title: 'Invite sent', description: 'Your teammate will receive an email shortly.' });
        void copyText(reply.accept_url);
      } else {
        setLink(reply.accept_url);
      }
    } catch (error) {
      push(saveErrorToast(error, { errorTitle: "Couldn't send invite", errorFallback: STAFF_TRY_AGAIN }));
    } finally {
      setSending(false);
    }
  };

  const copy = async () => {
    if (link !== null && (await copyText(link))) {
      push({ kind: 'info', title: 'Copied', description: 'Invite link copied to your clipboard.' });
    }
  };

  return (
    <Modal
      open={open}
      onClose={close}
      dismissable={!sending}
      title="Invite teammate"
      description="We'll email them a one-time link that expires in 7 days."
    >
      {link !== null ? (
        <div data-invite-link="" className="flex flex-col gap-3">
          <p className="text-body text-ruvo-text-secondary">
            {'Email delivery is offline.  Share this link manually:'}
          </p>
          <code className="break-all rounded-(--radius-md) bg-ruvo-surface px-3 py-2 text-body text-ruvo-text">
            {link}
          </code>
          <div className="flex justify-end gap-2">
            <Button kind="ghost" onClick={() => void copy()}>
              Copy
            </Button>
            <Button onClick={close}>Done</Button>
          </div>
        </div>
      ) : (
        <form className="flex flex-col gap-4" onSubmit={(event) => void send(event)}>
          <SettingsField label="Email address">
            <SettingsInput
              type="email"
              required
              data-autofocus=""
              value={email}
              onChange={(event) => setEmail(event.target.value)}
            />
          </SettingsField>
          <SettingsField label="Role">
            <SettingsSelect value={role} onChange={(event) => setRole(event.target.value as AssignableRole)}>
              {ASSIGNABLE_ROLES.map((item) => (
                <option key={item} value={item}>
                  {roleLabel(item)}
                </option>
              ))}
            </SettingsSelect>
          </SettingsField>
          <div className="flex justify-end">
            <Button type="submit" disabled={sending || email.trim() === ''}>
              {sending ? 'Sending invite…' : 'Send invite'}
            </Button>
          </div>
        </form>
      )}
    </Modal>
  );
}
