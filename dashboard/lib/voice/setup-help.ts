// Asking for help with call forwarding: an e-mail to the support mailbox, written by the owner. Nothing is sent
// for them, so the screen never claims a request was made.

export const SETUP_HELP_SUBJECT = 'Help setting up call forwarding';

/** The `mailto:` address of the help e-mail, with its subject. */
export function setupHelpMailto(mailbox: string, businessName?: string | null): string {
  const subject = businessName?.trim() ? `${SETUP_HELP_SUBJECT} — ${businessName.trim()}` : SETUP_HELP_SUBJECT;
  return `mailto:${mailbox}?subject=${encodeURIComponent(subject)}`;
}
