// The operator console's calls to the internal AI OS, over its own request helper.
import type { OperatorRequest } from './request';

const OS = '/v1/operator/internal-os';

export interface ResearchTarget {
  niche: string;
  city: string;
}

export function operatorApi(request: OperatorRequest) {
  return {
    status: () => request(`${OS}/status`),
    leads: () => request(`${OS}/leads`),
    outreach: () => request(`${OS}/outreach-queue`),
    content: () => request(`${OS}/content-calendar`),
    sales: () => request(`${OS}/sales-inbox`),
    runCycle: (targets: readonly ResearchTarget[]) =>
      request(`${OS}/run-cycle`, { method: 'POST', body: JSON.stringify({ research_targets: targets }) }),
  };
}

export type OperatorApi = ReturnType<typeof operatorApi>;
