// The marketing service's snapshot, read only for the list of research backends it runs without (stubbed). It is
// addressed at the API service itself with the signed-in user's token, when there is one; where no service can
// be addressed the list stays unknown.
export const MARKETING_SNAPSHOT_PATH = '/v1/marketing/snapshot';

export interface SnapshotEnv {
  apiBase: string;
  fetch: typeof fetch;
  userToken(): string | null;
}

export async function marketingSnapshot(env: SnapshotEnv): Promise<unknown> {
  if (!/^https?:\/\//i.test(env.apiBase)) throw new Error('no API service to ask');
  const token = env.userToken();
  const response = await env.fetch(`${env.apiBase.replace(/\/+$/, '')}${MARKETING_SNAPSHOT_PATH}`, {
    headers: token ? { Authorization: `Bearer ${token}` } : {},
  });
  if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
  return response.json();
}
