// Voice: answering rules, providers and engine, test calls and the cloned voice.
import { DASHBOARD_API as D, seg } from '../api/paths';
import { post, withBody, del, type ApiFetch, type Json } from '../api/request-options';

export function voiceApi(apiFetch: ApiFetch, uploadChatterboxClone: <T = unknown>(file: Blob) => Promise<T>) {
  return {
    listVoiceRules: <T = unknown>() => apiFetch<T>(`${D}/voice/rules`),
    createVoiceRule: <T = unknown>(body: Json) => apiFetch<T>(`${D}/voice/rules`, post(body)),
    updateVoiceRule: <T = unknown>(id: string, rule: Json) =>
      apiFetch<T>(`${D}/voice/rules/${seg(id)}`, withBody('PATCH', rule)),
    deleteVoiceRule: <T = unknown>(id: string) => apiFetch<T>(`${D}/voice/rules/${seg(id)}`, del),
    voiceProviders: <T = unknown>() => apiFetch<T>(`${D}/voice/providers`, { ignoreUnauthorized: true }),
    voiceSettings: <T = unknown>() => apiFetch<T>(`${D}/voice/settings`, { ignoreUnauthorized: true }),
    setVoiceDefaultEngine: <T = unknown>(engine: string | null) =>
      apiFetch<T>(`${D}/voice/settings`, withBody('PUT', { default_engine: engine })),
    placeVoiceTestCall: <T = unknown>() => apiFetch<T>(`${D}/voice/test-call`, post()),
    installChatterbox: <T = unknown>() => apiFetch<T>(`${D}/voice/chatterbox/install`, post()),
    chatterboxStatus: <T = unknown>() => apiFetch<T>(`${D}/voice/chatterbox/status`),
    uploadChatterboxClone: <T = unknown>(file: Blob) => uploadChatterboxClone<T>(file),
  };
}
