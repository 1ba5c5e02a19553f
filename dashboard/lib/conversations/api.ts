// Conversations: the list, one thread, who answers it, and the owner's replies.
import { DASHBOARD_API as D, seg } from '../api/paths';
import { post, type ApiFetch, type Json } from '../api/request-options';
import { conversationPath } from './paths';

export function conversationsApi(apiFetch: ApiFetch) {
  return {
    conversations: <T = unknown>() => apiFetch<T>(`${D}/conversations`),
    conversation: <T = unknown>(id: string) => apiFetch<T>(conversationPath(id)),
    setConversationMode: <T = unknown>(id: string, mode: string) =>
      apiFetch<T>(`${D}/conversations/${seg(id)}/mode`, post({ mode })),
    claimConversation: <T = unknown>(id: string) => apiFetch<T>(`${D}/conversations/${seg(id)}/claim`, post()),
    assignConversation: <T = unknown>(id: string, userId: string | null) =>
      apiFetch<T>(`${D}/conversations/${seg(id)}/assign`, post({ assigned_to_user_id: userId })),
    sendOwnerMessage: <T = unknown>(id: string, text: string) =>
      apiFetch<T>(`${D}/conversations/${seg(id)}/messages`, post({ text })),
    bulkConversations: <T = unknown>(body: Json) => apiFetch<T>(`${D}/conversations/bulk`, post(body)),
  };
}
