// The named calls of the API service, as one object: each area's calls, written in lib/<area>/api.ts over
// `apiFetch`. Every value that goes into a path is percent-encoded (lib/api/paths.ts).
import { answeringApi } from '../answering/api';
import { appointmentsApi } from '../appointments/api';
import { approvalsApi } from '../approvals/api';
import { authApi } from '../auth/api';
import { callsApi } from '../calls/api';
import { contentApi, type ContentCachePort } from '../content/api';
import { conversationsApi } from '../conversations/api';
import { customersApi } from '../customers/api';
import { digestApi } from '../digest/api';
import { formsApi } from '../forms/api';
import { homeApi } from '../home/api';
import { learningApi } from '../learning/api';
import { onboardingApi } from '../onboarding/api';
import { ownerAlertsApi } from '../owner-alerts/api';
import { searchApi } from '../search/api';
import { reportsApi } from '../reports/api';
import { settingsApi } from '../settings/api';
import { voiceApi } from '../voice/api';
import { integrationsApi } from '../settings/integrations-api';
import { businessApi } from '../business/api';
import { helpApi } from '../help/api';
import { insightsApi } from '../insights/api';
import { quotesApi } from '../quotes/api';
import { portalApi } from '../portal/api';
import { campaignsApi } from '../campaigns/api';
import { billingApi } from '../billing/api';
import { ticketsApi } from '../tickets/api';
import { ticketingApi } from '../settings/ticketing-api';
import { adminApi } from '../admin/api';
import { peopleApi } from '../settings/people-api';
import { landingApi } from '../landing/api';
import { reviewsApi } from '../reviews/api';
import type { ApiFetch } from './request-options';

export interface ApiMethodDeps {
  apiFetch: ApiFetch;
  uploadChatterboxClone<T = unknown>(file: Blob): Promise<T>;
  contentCache: ContentCachePort;
}

/** Every area's calls by area; the areas never share a call name (see methods.test.ts). */
export function apiAreas({ apiFetch, uploadChatterboxClone, contentCache }: ApiMethodDeps) {
  return {
    auth: authApi(apiFetch),
    home: homeApi(apiFetch),
    conversations: conversationsApi(apiFetch),
    customers: customersApi(apiFetch),
    appointments: appointmentsApi(apiFetch),
    approvals: approvalsApi(apiFetch),
    learning: learningApi(apiFetch),
    reports: reportsApi(apiFetch),
    settings: settingsApi(apiFetch),
    voice: voiceApi(apiFetch, uploadChatterboxClone),
    content: contentApi(apiFetch, contentCache),
    calls: callsApi(apiFetch),
    digest: digestApi(apiFetch),
    onboarding: onboardingApi(apiFetch),
    ownerAlerts: ownerAlertsApi(apiFetch),
    search: searchApi(apiFetch),
    answering: answeringApi(apiFetch),
    integrations: integrationsApi(apiFetch),
    business: businessApi(apiFetch),
    forms: formsApi(apiFetch),
    help: helpApi(apiFetch),
    insights: insightsApi(apiFetch),
    quotes: quotesApi(apiFetch),
    portal: portalApi(apiFetch),
    campaigns: campaignsApi(apiFetch),
    billing: billingApi(apiFetch),
    tickets: ticketsApi(apiFetch),
    ticketing: ticketingApi(apiFetch),
    admin: adminApi(apiFetch),
    people: peopleApi(apiFetch),
    landing: landingApi(apiFetch),
    reviews: reviewsApi(apiFetch),
  };
}

/** The one object callers use: every area's calls side by side. */
export function createApi(deps: ApiMethodDeps) {
  const areas = apiAreas(deps);
  return {
    ...areas.auth,
    ...areas.home,
    ...areas.conversations,
    ...areas.customers,
    ...areas.appointments,
    ...areas.approvals,
    ...areas.learning,
    ...areas.reports,
    ...areas.settings,
    ...areas.voice,
    ...areas.content,
    ...areas.calls,
    ...areas.digest,
    ...areas.onboarding,
    ...areas.ownerAlerts,
    ...areas.search,
    ...areas.answering,
    ...areas.integrations,
    ...areas.business,
    ...areas.forms,
    ...areas.help,
    ...areas.insights,
    ...areas.quotes,
    ...areas.portal,
    ...areas.campaigns,
    ...areas.billing,
    ...areas.tickets,
    ...areas.ticketing,
    ...areas.admin,
    ...areas.people,
    ...areas.landing,
    ...areas.reviews,
  };
}

export type Api = ReturnType<typeof createApi>;
