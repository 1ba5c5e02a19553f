// Call logs and their transcripts.
import { DASHBOARD_API as D, seg } from '../api/paths';
import { post, type ApiFetch } from '../api/request-options';

export function callsApi(apiFetch: ApiFetch) {
  return {
    callLogs: <T = unknown>(limit = 50) => apiFetch<T>(`${D}/call-logs?limit=${seg(limit)}`),
    attachCallTranscript: <T = unknown>(id: string, transcript: string) =>
      apiFetch<T>(`${D}/call-logs/${seg(id)}/transcript`, post({ transcript })),
  };
}
