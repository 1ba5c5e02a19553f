// The offline back end's route groups, in the order the table tries them. Loaded with the back end itself, on
// the page's first offline request, so no page carries them in its first-load script.

import type { BackendAreaSource } from './context';
import { accountDeletionRoutes } from './routes/account-deletion';
import { appointmentRoutes } from './routes/appointments';
import { billingRoutes } from './routes/billing';
import { conversationRoutes } from './routes/conversations';
import { customerRoutes } from './routes/customers';
import { inboxRoutes } from './routes/inboxes';
import { networkOnlyRoutes } from './routes/network-only';
import { operatorRoutes } from './routes/operator';
import { phoneNumberRoutes } from './routes/phone-numbers';
import { referralRoutes } from './routes/referrals';
import { reportRoutes } from './routes/reports';
import { staffRoutes } from './routes/staff';
import { ticketRoutes } from './routes/tickets';
import { voicePreviewRoutes, voiceRoutes } from './routes/voice';
import { widgetRoutes } from './routes/widget';
import { contentRoutes } from './routes/content';
import { deepDiveRoutes } from './routes/deep-dive';

/**
 * The route groups beyond home, settings and notifications. The table runs slot by slot (ROUTE_SLOTS); within a
 * slot, groups are tried in this order. Groups with in-memory state of their own (tickets, provisioned numbers)
 * are functions, so they start fresh with each back end.
 */
export const ROUTE_AREAS: readonly BackendAreaSource[] = [
  // referrals, public-stubs: the referral link and the public referral page
  referralRoutes,
  // customer-work: conversations, web-chat sessions, the call log, customers
  conversationRoutes,
  customerRoutes,
  // calendar, create-work: calendar events and appointments
  appointmentRoutes,
  // search-reports
  reportRoutes,
  // settings-billing-mode, charges, people: the plan, invoices and customer payments
  billingRoutes,
  // voice-preview
  voicePreviewRoutes,
  // public-stubs: the operator console
  operatorRoutes,
  // tickets-and-network-only: the queue, the inboxes, then the routes only the service can serve
  ticketRoutes,
  inboxRoutes,
  networkOnlyRoutes,
  // account-deletion
  accountDeletionRoutes,
  // voice: engines, catalogue, lifelike voice, phrase rules
  voiceRoutes,
  // people: chat widget, staff and invites, phone numbers
  widgetRoutes,
  staffRoutes,
  phoneNumberRoutes,
  // website-reviews, website-content: the review widget, WordPress, the content hub, blog and weekly Google posts
  contentRoutes,
  // deep-dive: the profession interview, one session per workspace
  deepDiveRoutes,
];
