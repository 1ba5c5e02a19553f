// The operator console's helpers wired to this page: its fetch, its session storage and the offline back end.
import { deployment } from '../deployment';
import { sessionLink } from '../api/session-link';
import * as localBackend from '../offline/local-backend';
import { operatorApi } from './api';
import { createOperatorRequest } from './request';
import { marketingSnapshot } from './snapshot';
import { createOperatorTokenStore, pageSessionStorage } from './token-store';

export const operatorToken = createOperatorTokenStore(pageSessionStorage);

export const operator = operatorApi(
  createOperatorRequest({
    fetch: (input, init) => globalThis.fetch(input, init),
    token: operatorToken.token,
    backend: {
      isOnline: localBackend.isOnline,
      handleLocalRequest: localBackend.handleLocalRequest,
      passthrough: localBackend.PASSTHROUGH,
    },
  }),
);

export const operatorSnapshot = () =>
  marketingSnapshot({
    apiBase: deployment.api_base,
    fetch: (input, init) => globalThis.fetch(input, init),
    userToken: () => sessionLink().token(),
  });
