import { describe } from 'vitest';
import { D, encoded, hostile, itRequestsPaths } from '../testing/api-calls';
import { conversationsApi } from './api';

describe('values in request paths', () => {
  itRequestsPaths(conversationsApi, [
    ['conversation', (api) => api.conversation(hostile), `${D}/conversations/${encoded}`],
    ['setConversationMode', (api) => api.setConversationMode(hostile, 'human'), `${D}/conversations/${encoded}/mode`],
    ['sendOwnerMessage', (api) => api.sendOwnerMessage(hostile, 'hi'), `${D}/conversations/${encoded}/messages`],
  ]);
});
