// Whether the workspace's set-up is done, as the start page and the onboarding wizard agree on it.
import type { ApiRequestOptions } from '../api/client';
import { readStored, type KeyValueStorage } from '../page-storage';
import { routePath } from '../routes';

export const ONBOARDING_FLAG_KEY = 'ruvo-onboarding-complete';

export interface OnboardingStateDeps {
  settings(): Promise<unknown>;
  apiFetch(path: string, options?: ApiRequestOptions): Promise<unknown>;
  storage: KeyValueStorage | null;
}

function setFlag(storage: KeyValueStorage | null): void {
  try {
    storage?.setItem(ONBOARDING_FLAG_KEY, '1');
  } catch {
    // The flag is a shortcut; the service stays the record.
  }
}

export async function isOnboardingComplete(deps: OnboardingStateDeps): Promise<boolean> {
  try {
    const reply = (await deps.settings()) as { settings?: { onboarding_completed_at?: unknown } } | null;
    const completedAt = reply?.settings?.onboarding_completed_at;
    if (typeof completedAt === 'string' && completedAt !== '') {
      setFlag(deps.storage);
      return true;
    }
  } catch {
    // Unknown: the flag decides.
  }
  return readStored(deps.storage, ONBOARDING_FLAG_KEY) === '1';
}

export async function markOnboardingComplete(deps: OnboardingStateDeps): Promise<void> {
  try {
    await deps.apiFetch('/v1/dashboard/onboarding/complete', { method: 'POST', requireNetwork: true });
  } catch {
    // Done on this machine even when the service did not hear it.
  }
  setFlag(deps.storage);
}

export const onboardingRoute = (done: boolean) => routePath(done ? 'home' : 'onboarding');
