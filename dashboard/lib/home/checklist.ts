// The setup checklist of the home screen: seven steps, each done or not by its own test over what the screen reads.
import type { RouteId } from '../routes';
import type { AnsweringMode } from '../workspace/snapshot';
import { pickBusinessName } from '../workspace/business-name';
import type { DashboardSettings } from '../settings/types';
import { isIntegrationConnected } from '../settings/integrations';

export type SetupStepId =
  'business' | 'hours_services' | 'phone' | 'website_chat' | 'calendar' | 'knowledge' | 'go_live';

export interface SetupStep {
  id: SetupStepId;
  title: string;
  description: string;
  target: RouteId;
  button: string;
}

export const SETUP_STEPS: readonly SetupStep[] = [
  {
    id: 'business',
    title: 'Tell Ruvo about your business',
    description: 'Name, city, and the work you do so answers sound like you.',
    target: 'settings-business',
    button: 'Add business info',
  },
  {
    id: 'hours_services',
    title: 'Add your hours and services',
    description: 'What you offer, about how long it takes, and when you are open.',
    target: 'settings-business',
    button: 'Add hours & services',
  },
  {
    id: 'phone',
    title: 'Set up the phone Ruvo answers',
    description: 'Get an Ruvo number or forward the number customers already know.',
    target: 'settings-channels',
    button: 'Set up phone',
  },
  {
    id: 'website_chat',
    title: 'Put chat on your website',
    description: 'Add a chat button to Wix, Squarespace, WordPress, or GoDaddy.',
    target: 'settings-widget',
    button: 'Add website chat',
  },
  {
    id: 'calendar',
    title: 'Connect your calendar',
    description: 'Booked jobs land on the Google or Outlook calendar you already use.',
    target: 'settings-integrations',
    button: 'Connect calendar',
  },
  {
    id: 'knowledge',
    title: 'Teach Ruvo your trade',
    description: 'Pick your trade and list prices so answers stay accurate.',
    target: 'settings-business',
    button: 'Add your trade',
  },
  {
    id: 'go_live',
    title: 'Turn on answering for customers',
    description: 'Until this is on, Ruvo drafts replies for you to review and does not send them to customers.',
    target: 'settings-mode',
    button: 'Turn on answering',
  },
];

/** What the done tests look at; any part may be missing (a failed read counts as not done). */
export interface ChecklistInputs {
  settings?: DashboardSettings;
  /** The signed-in user's business name. */
  userBusinessName?: string | null;
  /** The home summary's business name. */
  summaryBusinessName?: unknown;
  channels?: unknown;
  byoNumber?: unknown;
  mode: AnsweringMode | null;
  /** Local storage `ruvo-onboarding-complete` is "1". */
  onboardingFlag: boolean;
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const filled = (value: unknown): value is string => typeof value === 'string' && value.trim() !== '';
const textOf = (value: unknown) => (typeof value === 'string' ? value : undefined);

export function hasNamedService(services: unknown): boolean {
  return Array.isArray(services) && services.some((entry) => filled(entry) || (isRecord(entry) && filled(entry.name)));
}

export function hasOpenDay(hours: unknown): boolean {
  if (!isRecord(hours)) return false;
  return Object.values(hours).some(
    (day) =>
      isRecord(day) && (day.closed === false || (day.closed === undefined && filled(day.open) && filled(day.close))),
  );
}

function businessNamed(inputs: ChecklistInputs): boolean {
  const settings = isRecord(inputs.settings?.settings) ? inputs.settings!.settings! : {};
  const name =
    pickBusinessName(textOf(settings.business_name), inputs.settings?.client?.name, inputs.userBusinessName) ??
    pickBusinessName(textOf(inputs.summaryBusinessName), undefined, undefined);
  return name !== undefined;
}

function hasPhone(channels: unknown, byoNumber: unknown): boolean {
  const numbers = isRecord(channels) ? channels.phone_numbers : undefined;
  if (Array.isArray(numbers) && numbers.length > 0) return true;
  return isRecord(byoNumber) && byoNumber.verified === true;
}

/** Which steps are done. */
export function setupDone(inputs: ChecklistInputs): Record<SetupStepId, boolean> {
  const record = inputs.settings;
  const settings = isRecord(record?.settings) ? record!.settings! : {};
  const services = hasNamedService(settings.services);
  const onboarded = filled(settings.onboarding_completed_at) || inputs.onboardingFlag;
  const sources = record ?? {};
  return {
    business: businessNamed(inputs),
    hours_services: services && hasOpenDay(settings.hours),
    phone: hasPhone(inputs.channels, inputs.byoNumber),
    website_chat: isIntegrationConnected(sources, 'website_chat'),
    calendar: isIntegrationConnected(sources, 'google_calendar') || isIntegrationConnected(sources, 'outlook_calendar'),
    knowledge: filled(settings.primary_profession) && services,
    go_live: inputs.mode === 'live' && onboarded,
  };
}

export interface ChecklistView {
  steps: (SetupStep & { state: 'done' | 'next' | 'later' })[];
  doneCount: number;
  /** The first step not done; undefined when all are. */
  next?: SetupStep;
}

export function setupChecklist(inputs: ChecklistInputs): ChecklistView {
  const done = setupDone(inputs);
  const next = SETUP_STEPS.find((step) => !done[step.id]);
  return {
    steps: SETUP_STEPS.map((step) => ({
      ...step,
      state: done[step.id] ? 'done' : step === next ? 'next' : 'later',
    })),
    doneCount: SETUP_STEPS.filter((step) => done[step.id]).length,
    next,
  };
}
