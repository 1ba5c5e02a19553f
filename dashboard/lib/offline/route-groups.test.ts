import { describe, expect, it } from 'vitest';
import { PASSTHROUGH } from './routing';
import { call, loadPage, makeWorld, refusalOf } from './testing';

const D = '/v1/dashboard';
const LIVE_BRAIN = 'This action needs the live brain. Offline mode will not pretend it succeeded.';

type Outcome = { answers: string } | { refuses: string } | 'passes';

const bodyFor = (method: string) => (method === 'GET' || method === 'DELETE' ? undefined : {});

function outcome(method: string, path: string): Outcome {
  const backend = loadPage(makeWorld());
  try {
    const reply = call(backend, method, path, bodyFor(method));
    if (reply === PASSTHROUGH) return 'passes';
    return { answers: Object.keys(reply ?? {}).join(',') };
  } catch (error) {
    return { refuses: (error as Error).message };
  }
}

// (method, path) -> the reply's first key, the refusal, or passthrough to the network.
const TABLE: [method: string, path: string, expected: Outcome | string][] = [
  ['GET', `${D}/referrals`, 'available'],
  ['GET', `${D}/ace/sessions`, 'sessions'],
  ['GET', `${D}/conversations`, 'conversations'],
  ['GET', `${D}/conversations?bucket=SMS`, 'conversations'],
  ['GET', `${D}/call-logs`, 'call_logs'],
  ['GET', `${D}/conversations/conv-demo-1`, 'id'],
  ['POST', `${D}/conversations/conv-demo-1/mode`, 'ok'],
  ['GET', `${D}/customers`, 'customers'],
  ['GET', `${D}/calendar-events`, 'timezone'],
  ['GET', `${D}/appointments`, 'appointments'],
  ['GET', `${D}/reports`, 'period_label'],
  ['GET', `${D}/billing`, 'client_id'],
  ['POST', `${D}/voice/preview`, 'error'],
  ['POST', '/v1/operator/internal-os/status', 'status'],
  ['GET', '/v1/public/ref/abc', 'slug'],
  ['POST', `${D}/customers`, 'id'],
  ['POST', `${D}/appointments`, 'id'],
  ['GET', `${D}/charges`, 'charges'],
  [
    'POST',
    `${D}/charges`,
    { refuses: 'Connect your Stripe key in Settings → Payments. Offline mode cannot take customer payments.' },
  ],
  ['GET', `${D}/quotes`, 'quotes'],
  ['GET', `${D}/tickets`, 'tickets'],
  ['POST', `${D}/tickets`, { refuses: 'Turn on Tickets in Settings before using the queue' }],
  ['GET', `${D}/tickets/tkt_local_1`, { refuses: 'ticket not found' }],
  ['GET', `${D}/ticketing/connection`, 'provider'],
  ['POST', `${D}/ticketing/connection/share-steps`, { refuses: LIVE_BRAIN }],
  ['GET', `${D}/outbound-drafts`, 'drafts'],
  ['GET', `${D}/learning`, 'enabled'],
  ['POST', `${D}/learning/run`, 'status'],
  [
    'POST',
    `${D}/learning/suggestions/s1/apply`,
    { refuses: 'Connect the live brain to approve weekly learning. Offline mode has no suggestion inbox.' },
  ],
  [
    'POST',
    `${D}/outbound-drafts/d1/approve`,
    { refuses: 'Connect the live brain to approve customer messages. Offline mode has no outbound drafts.' },
  ],
  // The routes only the service can serve: reads answer empty, everything else is refused.
  ['GET', `${D}/campaigns`, 'campaigns'],
  ['POST', `${D}/campaigns`, { refuses: LIVE_BRAIN }],
  ['GET', `${D}/campaigns/7`, { refuses: LIVE_BRAIN }],
  ['DELETE', `${D}/campaigns/7/steps/2`, { refuses: LIVE_BRAIN }],
  ['GET', `${D}/campaignsX`, 'passes'],
  ['GET', `${D}/competitors`, 'competitors'],
  ['POST', `${D}/competitors`, { refuses: LIVE_BRAIN }],
  ['GET', `${D}/competitor-briefs`, 'briefs'],
  ['GET', `${D}/seasonal-campaigns`, 'campaigns'],
  ['GET', `${D}/locations`, 'locations'],
  ['POST', `${D}/locations`, { refuses: LIVE_BRAIN }],
  ['GET', `${D}/screening`, 'blocked'],
  ['POST', `${D}/screening/block`, { refuses: LIVE_BRAIN }],
  ['GET', `${D}/screeningX`, 'passes'],
  ['GET', `${D}/reviews/inbox`, 'reviews'],
  ['POST', `${D}/reviews/inbox`, 'passes'],
  ['GET', `${D}/routes/optimize`, 'ordered'],
  ['POST', `${D}/routes/optimize`, { refuses: LIVE_BRAIN }],
  ['POST', `${D}/routes/optimize/again`, 'passes'],
  ['POST', `${D}/quickbooks/invoice`, { refuses: LIVE_BRAIN }],
  ['POST', `${D}/push/subscribe`, { refuses: LIVE_BRAIN }],
  ['GET', `${D}/push/vapid`, { refuses: LIVE_BRAIN }],
  ['GET', `${D}/account/delete`, 'pending'],
  ['DELETE', `${D}/account/delete`, 'pending'],
  ['GET', `${D}/voice/providers`, 'default_engine'],
  ['GET', `${D}/voice/catalog`, 'voices'],
  ['GET', `${D}/voice/settings`, 'default_engine'],
  ['GET', `${D}/voice/chatterbox/status`, 'install_state'],
  ['GET', `${D}/voice/rules`, 'rules'],
  ['DELETE', `${D}/voice/rules/voice-rule-x`, 'removed'],
  ['GET', `${D}/widget/config`, 'client_id'],
  ['GET', `${D}/staff`, 'members'],
  ['GET', `${D}/invites/inv-none`, 'valid'],
  ['POST', `${D}/staff/invite/inv-none/revoke`, { refuses: 'Invite inv-none not found.' }],
  ['PATCH', `${D}/staff/owner`, { refuses: 'Invalid role -- use manager | agent | billing_admin | read_only.' }],
  ['PUT', `${D}/staff/rotation`, 'passes'],
  ['DELETE', `${D}/staff/owner`, { refuses: 'The owner cannot be removed from their own workspace.' }],
  ['GET', `${D}/billing/invoices`, 'available'],
  ['GET', `${D}/channels/phone/available`, 'area_code'],
  ['GET', `${D}/byo-number`, 'business_number'],
  // Left to the network.
  ['GET', `${D}/channels`, 'passes'],
  ['POST', `${D}/voice/test-call`, 'passes'],
  ['GET', `${D}/byo-number/forwarding-test?minutes=15`, 'passes'],
  ['GET', `${D}/quotes/q1`, 'passes'],
  ['PUT', `${D}/customers`, 'passes'],
  ['GET', `${D}/owner-notifications/stream-x`, 'passes'],
];

describe('the route groups of the page', () => {
  it.each(TABLE)('%s %s', (method, path, expected) => {
    const got = outcome(method, path);
    if (typeof expected === 'string' && expected !== 'passes') {
      expect(got).toMatchObject({ answers: expect.stringMatching(new RegExp(`^${expected}(,|$)`)) });
    } else {
      expect(got).toEqual(expected);
    }
  });

  it('answers the billing portal with a pointer to the account page', () => {
    const world = makeWorld();
    expect(refusalOf(loadPage(world), 'POST', `${D}/billing/portal`)).toBe(
      `Manage your subscription at ${world.config.account_page} -- the desktop app doesn't carry Stripe credentials.`,
    );
  });
});
