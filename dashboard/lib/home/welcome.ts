// The welcome panel shown when the summary cannot be read but the set-up is done on this machine.
import { ONBOARDING_FLAG_KEY } from '../onboarding/state';
import { readStored, type KeyValueStorage } from '../page-storage';

export const ONBOARDING_DATA_KEY = 'ruvo-onboarding-data';

export function onboardingFlagSet(storage: KeyValueStorage | null): boolean {
  return readStored(storage, ONBOARDING_FLAG_KEY) === '1';
}

/** "Welcome, <name>." with the name the wizard kept, else "Welcome."; an unreadable record gives no name. */
export function welcomeTitle(storage: KeyValueStorage | null): string {
  const textValue = readStored(storage, ONBOARDING_DATA_KEY);
  let name = '';
  try {
    const data = textValue === null ? null : JSON.parse(textValue);
    if (data && typeof data.businessName === 'string') name = data.businessName.trim();
  } catch {
    name = '';
  }
  return name ? `Welcome, ${name}.` : 'Welcome.';
}
