import { describe, expect, it } from 'vitest';
import { liveSocketUrl } from './url';

const httpPage = { protocol: 'http:', host: 'app.example:8080' };
const httpsPage = { protocol: 'https:', host: 'app.example' };

describe('the socket address', () => {
  it.each([
    [
      'the shell with an https base: wss on that host',
      'https://api.ruvo.ai',
      httpsPage,
      's1',
      null,
      'wss://api.ruvo.ai/v1/ace/ws/owner/s1',
    ],
    [
      'the shell with an http base: ws on that host',
      'http://127.0.0.1:4000',
      httpsPage,
      's1',
      null,
      'ws://127.0.0.1:4000/v1/ace/ws/owner/s1',
    ],
    [
      'a browser page over http: ws, the page host and /api',
      '/api',
      httpPage,
      's1',
      null,
      'ws://app.example:8080/api/v1/ace/ws/owner/s1',
    ],
    ['a browser page over https: wss', '/api', httpsPage, 's1', null, 'wss://app.example/api/v1/ace/ws/owner/s1'],
    [
      'a token, after "?"',
      'https://api.ruvo.ai',
      httpsPage,
      's1',
      'tok-1',
      'wss://api.ruvo.ai/v1/ace/ws/owner/s1?token=tok-1',
    ],
    [
      'a token with "+" and "/" encoded',
      'https://api.ruvo.ai',
      httpsPage,
      's1',
      'a+b/c=',
      'wss://api.ruvo.ai/v1/ace/ws/owner/s1?token=a%2Bb%2Fc%3D',
    ],
    [
      'a token after "&" when the base has a query',
      'https://api.ruvo.ai/x?region=us',
      httpsPage,
      's1',
      't',
      'wss://api.ruvo.ai/x?region=us/v1/ace/ws/owner/s1&token=t',
    ],
    [
      'a session id as one segment',
      'https://api.ruvo.ai',
      httpsPage,
      'a/b c',
      null,
      'wss://api.ruvo.ai/v1/ace/ws/owner/a%2Fb%20c',
    ],
    [
      'no token parameter for an empty token',
      '/api',
      httpPage,
      's1',
      '',
      'ws://app.example:8080/api/v1/ace/ws/owner/s1',
    ],
  ])('%s', (_case, base, page, session, token, expected) => {
    expect(liveSocketUrl(base, page, session, token)).toBe(expected);
  });
});
