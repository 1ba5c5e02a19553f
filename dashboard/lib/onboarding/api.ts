// The onboarding wizard's website preview and confirmation.
import { DASHBOARD_API as D } from '../api/paths';
import { post, type ApiFetch } from '../api/request-options';

export function onboardingApi(apiFetch: ApiFetch) {
  return {
    completeOnboarding: <T = unknown>() =>
      apiFetch<T>(`${D}/onboarding/complete`, post(undefined, { requireNetwork: true })),
    previewWebsite: <T = unknown>(url: string) =>
      apiFetch<T>(`${D}/onboarding/website-preview`, post({ url }, { requireNetwork: true })),
    confirmWebsiteFaqs: <T = unknown>(faqs: unknown, businessName?: string) =>
      apiFetch<T>(
        `${D}/onboarding/website-confirm`,
        post({ faqs, ...(businessName ? { business_name: businessName } : {}) }, { requireNetwork: true }),
      ),
  };
}
