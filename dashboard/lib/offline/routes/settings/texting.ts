// The texting overview and the reactivation batch, which offline never finds anyone to text.

import type { BackendContext } from '../../context';
import { documentMode } from '../../document';
import { toApiMode } from '../../modes';

export const PROSPECTING_NOTICE =
  'Ruvo does not cold-text. Carrier rules and the TCPA (the federal texting law) forbid texting people who have not opted in.';

export function textingOverview(context: BackendContext) {
  return {
    settings: context.texting.current(),
    consent: { opted_in: 0, opted_out: 0 },
    opt_outs: [],
    audit: [],
    prospecting_notice: PROSPECTING_NOTICE,
    owner_must_enable: true,
    // The workspace's answering mode in the API's words, so the banner tells what the workspace does.
    mode: toApiMode(documentMode(context.documents.loadDocument())),
  };
}

export function previewReactivation() {
  return { batch_id: 'local-offline-preview', count: 0, previews: [] };
}

export function approveReactivation() {
  return { accepted: 0, blocked: 0 };
}
