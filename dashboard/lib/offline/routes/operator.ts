// The operator console's endpoints: the operator back end runs only with the maker's cloud, so these answer idle.

import type { BackendArea, BackendContext } from '../context';
import type { LocalRequest } from '../request';
import { route } from '../routing';

const OPERATOR_PREFIX = '/v1/operator/internal-os/';

const ANSWERS: readonly [suffix: string, reply: () => Record<string, unknown>][] = [
  ['/run-cycle', () => ({ ok: true, queued: false, message: 'Run cycle is a hosted-backend feature.' })],
  [
    '/status',
    () => ({
      status: 'idle',
      last_run_at: null,
      next_run_at: null,
      message: 'The operator backend ships with the Ruvo cloud control plane.',
    }),
  ],
  ['/leads', () => ({ leads: [] })],
  ['/outreach-queue', () => ({ items: [] })],
  ['/content-calendar', () => ({ items: [] })],
  ['/sales-inbox', () => ({ messages: [] })],
];

export function operatorStub(context: BackendContext, request: LocalRequest) {
  const answer = ANSWERS.find(([suffix]) => request.path.endsWith(suffix));
  const reply = answer ? answer[1]() : { ok: false, error: 'unknown operator path', path: request.path };
  return { ...reply, generated_at: context.times.nowIso() };
}

export const operatorRoutes: BackendArea = {
  'public-stubs': [route('ANY', OPERATOR_PREFIX, operatorStub, 'prefix')],
};
