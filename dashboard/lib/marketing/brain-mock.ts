// What the marketing client answers by itself while the dashboard runs offline: an empty queue and an empty lead
// list, so that the outreach screens show their first-use state instead of a failure. Everything else still goes
// to the network.

export interface BrainMockContext {
  tenantId: string;
  /** The current time as an ISO-8601 text. */
  now: string;
}

type MockReply = (context: BrainMockContext) => unknown;

const MOCK_REPLIES: Readonly<Record<string, MockReply>> = {
  'GET /v1/marketing/outreach/snapshot': ({ tenantId }) => ({
    queue: { pending: 0, sending: 0, sent: 0, failed: 0, cancelled: 0 },
    tenant_id: tenantId,
  }),
  'POST /v1/marketing/outreach/run': ({ now }) => ({
    attempted: 0,
    sent: 0,
    failed: 0,
    skipped: 0,
    started_at: now,
    finished_at: now,
  }),
  'GET /v1/marketing/leads': ({ tenantId }) => ({ leads: [], count: 0, tenant_id: tenantId }),
};

/** The mock's reply to a request (path compared as it is, query included), or undefined when it has none. */
export function brainMockReply(method: string, path: string, context: BrainMockContext): unknown {
  const key = `${method.toUpperCase()} ${path}`;
  return Object.hasOwn(MOCK_REPLIES, key) ? MOCK_REPLIES[key](context) : undefined;
}
