// The onboarding state wired to the page's API client and local storage.
import { api, apiFetch } from '../api';
import * as state from './state';
import { pageLocalStorage } from '../page-storage';

const deps = (): state.OnboardingStateDeps => ({ settings: api.settings, apiFetch, storage: pageLocalStorage() });

export const isOnboardingComplete = () => state.isOnboardingComplete(deps());
export const markOnboardingComplete = () => state.markOnboardingComplete(deps());
export { onboardingRoute } from './state';
