// The sample exchange of the Test step: what a new lead asks and how Ruvo would answer, from the draft.
import type { OnboardingDraft } from './draft';

function firstService(draft: OnboardingDraft): string {
  return (
    draft.services
      .find((service) => service.name.trim() !== '')
      ?.name.trim()
      .toLowerCase() ?? ''
  );
}

export function sampleQuestion(draft: OnboardingDraft): string {
  const service = firstService(draft);
  return service ? `Hi, do you do same-day ${service}?` : 'Hi, do you offer same-day service?';
}

/** The reply, with Monday's times written by `displayTime` (the 12-hour display). */
export function sampleReply(draft: OnboardingDraft, displayTime: (time: string) => string): string {
  const name = draft.businessName.trim() || 'your business';
  const service = firstService(draft) || 'your service';
  const monday = draft.hours.monday;
  const from = displayTime(monday.open || '08:00');
  const to = displayTime(monday.close || '17:00');
  return `Hi! Thanks for reaching out to ${name}. Yes — we offer ${service} between ${from} and ${to}. What time works best for you?`;
}

/** How much of the reply shows after `ticks` ticks of the typing effect (two characters a tick). */
export const typedPart = (reply: string, ticks: number) => reply.slice(0, Math.max(0, ticks) * 2);
