// Quotes, outbound drafts and weekly learning: empty inboxes offline, since only the service fills them.

import { DASHBOARD_API as D } from '../../api/paths';
import type { BackendArea, BackendContext } from '../context';
import { documentSettings } from '../document';
import { route } from '../routing';

export const NO_SUGGESTION_INBOX =
  'Connect the live brain to approve weekly learning. Offline mode has no suggestion inbox.';
export const NO_OUTBOUND_DRAFTS =
  'Connect the live brain to approve customer messages. Offline mode has no outbound drafts.';

export function learningOverview(context: BackendContext) {
  const settings = documentSettings(context.documents.loadDocument());
  return {
    enabled: settings.weekly_self_learning_enabled === true,
    auto_apply_low_risk: settings.weekly_self_learning_auto_apply_low_risk === true,
    last_ran_at: null,
    due: false,
    pending_count: 0,
    suggestions: [],
  };
}

export const inboxRoutes: BackendArea = {
  'tickets-and-network-only': [
    route('GET', `${D}/quotes`, () => ({ quotes: [] })),
    route('GET', `${D}/outbound-drafts`, () => ({ drafts: [] })),
    route('GET', `${D}/learning`, learningOverview),
    route('POST', `${D}/learning/run`, () => ({ status: 'disabled', created: 0, auto_applied: 0 })),
    route<BackendContext>(
      'POST',
      `${D}/learning/suggestions/`,
      (context) => context.refuse(NO_SUGGESTION_INBOX),
      'prefix',
    ),
    route<BackendContext>('POST', `${D}/outbound-drafts/<id>/approve`, (context) => context.refuse(NO_OUTBOUND_DRAFTS)),
  ],
};
