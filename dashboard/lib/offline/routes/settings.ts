// Rows of the routing table for the settings screens: the settings record, the answering mode and texting.

import { DASHBOARD_API as D } from '../../api/paths';
import type { BackendArea } from '../context';
import { route } from '../routing';
import { getMode, setMode } from './settings/mode';
import { patchSettings } from './settings/patch';
import { completeOnboarding, settingsEnvelope } from './settings/record';
import { approveReactivation, previewReactivation, textingOverview } from './settings/texting';

export const settingsRoutes: BackendArea = {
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
