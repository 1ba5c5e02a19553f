// The API client of this page, wired to the page's own fetch, cookies, location, shell bridge and offline back end.
import { deployment } from '../deployment';
import * as localBackend from '../offline/local-backend';
import { isShell, shellInvoke } from '../desktop/shell-bridge';
import { createApiClient, type ApiClientEnv } from './client';
import { createApi } from './methods';
import { sessionLink } from './session-link';

export { ApiError, failureText, FIELD_LABELS, formatDetail, isNetworkError, setupSaveMessage } from './errors';
export type { ApiRequestOptions, VoicePreview } from './client';

const pageEnv: ApiClientEnv = {
  apiBaseSetting: deployment.api_base,
  fetch: (input, init) => globalThis.fetch(input, init),
  isShell: () => isShell(),
  shellInvoke: () => shellInvoke(),
  cookies: () => (typeof document === 'undefined' ? '' : document.cookie),
  location: {
    pathname: () => (typeof window === 'undefined' ? '/' : window.location.pathname),
    replace: (url) => {
      if (typeof window !== 'undefined') window.location.replace(url);
    },
  },
  backend: {
    isOnline: localBackend.isOnline,
    handleLocalRequest: localBackend.handleLocalRequest,
    passthrough: localBackend.PASSTHROUGH,
  },
  session: sessionLink,
};

const client = createApiClient(pageEnv);

export const { apiBase, authHeaders, apiFetch, previewVoice } = client;

export const api = createApi({
  apiFetch: client.apiFetch,
  uploadChatterboxClone: client.uploadChatterboxClone,
  contentCache: localBackend,
});
