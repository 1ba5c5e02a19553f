// The ten steps of the guided tour: the navigation anchors they point at, their texts and their buttons.
import { routePath, type RouteId } from '../routes';

export interface TourStep {
  /** The `data-tour` value of the element the step points at; none centres it over the page. */
  anchor: string | null;
  eyebrow: string;
  title: string;
  body: string;
  button: { label: string; href: string } | null;
}

const open = (label: string, id: RouteId) => ({ label, href: routePath(id) });

export function tourSteps({ clientName, supportMailbox }: { clientName: unknown; supportMailbox: string }) {
  const name = typeof clientName === 'string' ? clientName.trim() : '';
  const steps: TourStep[] = [
    {
      anchor: null,
      eyebrow: name ? `Hi, ${name}` : 'Welcome to Ruvo',
      title: "Let's show you around.",
      body: 'Your front desk is set up and ready for customers. This short tour points out where each part of Ruvo lives.',
      button: null,
    },
    {
      anchor: 'nav-conversations',
      eyebrow: 'Your inbox lives here',
      title: 'Every conversation, one place.',
      body: 'Calls, SMS, and web chats all land in Conversations in real time. Ruvo handles the typing — step in any time to take over.',
      button: open('Open Conversations', 'conversations'),
    },
    {
      anchor: 'nav-customers',
      eyebrow: 'Customers remember you',
      title: 'Every contact gets a profile.',
      body: 'Ruvo automatically builds a customer profile for everyone who reaches out, so they never have to repeat themselves. Customers is your rolodex.',
      button: open('Open Customers', 'customers'),
    },
    {
      anchor: 'nav-appointments',
      eyebrow: 'Bookings happen automatically',
      title: 'Ruvo books appointments for you.',
      body: "Calendar shows every appointment Ruvo books. It checks your scheduler's availability before offering a slot, so no double bookings.",
      button: open('Open Calendar', 'appointments'),
    },
    {
      anchor: 'nav-voice',
      eyebrow: 'Voice receptionist',
      title: 'Ruvo can answer the phone.',
      body: 'On Voice you can preview voices, pick a style, and upload a 30-second sample to clone yours. Set a default and every call uses it.',
      button: open('Open Voice', 'voice'),
    },
    {
      anchor: 'nav-reports',
      eyebrow: 'See your impact',
      title: 'Track every recovered call.',
      body: 'Reports shows how many missed calls Ruvo turned into conversations, bookings, and revenue — plus the 5-star reviews it requests automatically.',
      button: open('Open Reports', 'reports'),
    },
    {
      anchor: 'nav-marketing',
      eyebrow: 'Outbound prospecting',
      title: 'Reach out automatically.',
      body: 'Marketing runs reactivation campaigns for past customers and prospects new ones — all compliance-checked before anything goes out.',
      button: open('Open Marketing', 'marketing'),
    },
    {
      anchor: 'nav-settings',
      eyebrow: 'Tweak anything later',
      title: 'Fine-tune Ruvo in Settings.',
      body: 'Hours, services, voice, integrations, branding, billing — it all lives under Settings. Most operators rarely touch it after onboarding.',
      button: open('Open Settings', 'settings'),
    },
    {
      anchor: null,
      eyebrow: "We're here if you need us",
      title: 'Stuck? We answer fast.',
      body: `Email ${supportMailbox} any time and a person on our team will get back to you. You can replay this tour from Settings → Help whenever you'd like a refresher.`,
      button: null,
    },
    {
      anchor: null,
      eyebrow: 'All set',
      title: "You're ready to go.",
      body: "That's the whole tour. Ruvo is already working in the background — the dashboard fills in as real activity comes through.",
      button: null,
    },
  ];
  return steps;
}

/** Where a step button's pause resumes: the next step, or the last when already there. */
export const pauseIndexAfter = (index: number, count: number) => Math.min(index + 1, count - 1);
