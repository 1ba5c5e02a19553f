// Rows of the routing table for sign-in, home, settings, answering mode, notifications and texting.

import type { BackendArea } from '../context';
import { route } from '../routing';
import { acceptClientError, homeSummary, search, snapshot } from './home';
import { getMode, setMode } from './mode';
import {
  getOwnerAlertPrefs,
  listNotifications,
  markAllNotificationsRead,
  markNotificationRead,
  ownerAlertFeed,
  patchOwnerAlertPrefs,
  registerDevice,
  removeDevice,
} from './notifications';
import { completeOnboarding, settingsEnvelope } from './settings-envelope';
import { patchSettings } from './settings-patch';
import { currentUser, signIn } from './sign-in';
import { approveReactivation, previewReactivation, textingOverview } from './texting';

const D = '/v1/dashboard';

export const workspaceArea: BackendArea = {
  'sign-in': [route('ANY', `${D}/auth/login`, signIn), route('GET', `${D}/me`, currentUser)],
  workspace: [
    route('GET', D, homeSummary),
    route('GET', `${D}/snapshot`, snapshot),
    route('GET', `${D}/notifications`, listNotifications),
    route('POST', `${D}/notifications/<id>/read`, markNotificationRead),
    route('POST', `${D}/notifications/read-all`, markAllNotificationsRead),
    route('GET', `${D}/owner-notifications/settings`, getOwnerAlertPrefs),
    route('PATCH', `${D}/owner-notifications/settings`, patchOwnerAlertPrefs),
    route('POST', `${D}/owner-notifications/devices`, registerDevice),
    route('DELETE', `${D}/owner-notifications/devices/<id>`, removeDevice),
    route('GET', `${D}/owner-notifications/events`, ownerAlertFeed),
    route('GET', `${D}/owner-notifications/stream`, ownerAlertFeed),
  ],
  'client-errors': [route('POST', `${D}/client-errors`, acceptClientError)],
  'search-reports': [route('GET', `${D}/search`, search)],
  'settings-billing-mode': [
    route('GET', `${D}/texting`, textingOverview),
    route('POST', `${D}/texting/reactivation/preview`, previewReactivation),
    route('POST', `${D}/texting/reactivation/approve`, approveReactivation),
    route('POST', `${D}/onboarding/complete`, completeOnboarding),
    route('GET', `${D}/settings`, settingsEnvelope),
    route('PATCH', `${D}/settings`, patchSettings),
    route('GET', `${D}/admin/mode`, getMode),
    route('POST', `${D}/admin/mode`, setMode),
  ],
};
