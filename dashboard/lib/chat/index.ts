// The chat client bound to this page: the signed-in token, local storage, the deployment's web site and mailbox.
import { authStore } from '../auth';
import { deployment } from '../deployment';
import { pageLocalStorage } from '../page-storage';
import { chatEndpoint, chatSessionId, sendChatMessageWith, type ChatReply } from './send';

export { LocalChatError, type ChatReply, type LocalChatErrorCode } from './send';
export { chatFailureText, STARTERS } from './messages';

export function sendChatMessage(sessionId: string, text: string, signal?: AbortSignal): Promise<ChatReply> {
  return sendChatMessageWith(
    {
      token: () => authStore.getState().token,
      storage: pageLocalStorage(),
      fetch: (input, init) => globalThis.fetch(input, init),
      endpoint: chatEndpoint(deployment.web_site),
      supportMailbox: deployment.mailboxes.support,
    },
    sessionId,
    text,
    signal,
  );
}

/** This device's chat session id. */
export const pageChatSessionId = () => chatSessionId(pageLocalStorage(), () => crypto.randomUUID());
