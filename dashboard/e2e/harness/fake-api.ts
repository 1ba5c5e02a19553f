// A stand-in for the maker's API service on loopback. Each test declares the routes it expects; any other
// request is answered 404 and recorded, and the harness fails the test on it.
import http from 'node:http';
import type { AddressInfo } from 'node:net';
import { closeServer } from './static-server';

export interface ApiRequest {
  readonly method: string;
  readonly path: string;
  readonly query: URLSearchParams;
  readonly headers: http.IncomingHttpHeaders;
  readonly body: string;
  json<T = unknown>(): T;
}

export interface ApiReply {
  status?: number;
  /** Sent as JSON. */
  json?: unknown;
  /** Sent as it is (when there is no `json`). */
  body?: string;
  headers?: Record<string, string>;
}

export type ApiHandler = (request: ApiRequest) => ApiReply | Promise<ApiReply>;

interface Route {
  method: string;
  path: string | RegExp;
  reply: ApiReply | ApiHandler;
}

export interface FakeApi {
  /** The service's base address, e.g. http://127.0.0.1:47821. */
  readonly base: string;
  /** Every request that reached a declared route. */
  readonly requests: ApiRequest[];
  /** Requests no route was declared for. */
  readonly unexpected: ApiRequest[];
  /** Declares a route for the current test; a later declaration of the same route wins. */
  on(method: string, path: string | RegExp, reply: ApiReply | ApiHandler): void;
  /** Declares a route that answers only where no route declared with `on` matches, whenever either was declared. */
  otherwise(method: string, path: string | RegExp, reply: ApiReply | ApiHandler): void;
  /** Forgets the routes and records of the previous test. */
  reset(): void;
  close(): Promise<void>;
}

export async function startFakeApi(port = 0): Promise<FakeApi> {
  let routes: Route[] = [];
  let fallbacks: Route[] = [];
  const requests: ApiRequest[] = [];
  const unexpected: ApiRequest[] = [];

  const server = http.createServer(async (incoming, response) => {
    const chunks: Buffer[] = [];
    for await (const chunk of incoming) chunks.push(chunk as Buffer);
    const url = new URL(incoming.url ?? '/', 'http://127.0.0.1');
    const body = Buffer.concat(chunks).toString('utf8');
    const request: ApiRequest = {
      method: incoming.method ?? 'GET',
      path: url.pathname,
      query: url.searchParams,
      headers: incoming.headers,
      body,
      json: <T>() => JSON.parse(body) as T,
    };
    // The pages run on another loopback port, so every answer allows their origin, with credentials.
    const cors: Record<string, string> = {
      'Access-Control-Allow-Origin': incoming.headers.origin ?? '*',
      'Access-Control-Allow-Credentials': 'true',
      Vary: 'Origin',
    };
    if (request.method === 'OPTIONS') {
      response.writeHead(204, {
        ...cors,
        'Access-Control-Allow-Methods': incoming.headers['access-control-request-method'] ?? 'GET',
        'Access-Control-Allow-Headers': incoming.headers['access-control-request-headers'] ?? '',
        'Access-Control-Max-Age': '600',
      });
      response.end();
      return;
    }
    const matches = (candidate: Route) =>
      candidate.method === request.method &&
      (typeof candidate.path === 'string' ? candidate.path === request.path : candidate.path.test(request.path));
    const route = [...routes].reverse().find(matches) ?? [...fallbacks].reverse().find(matches);
    if (!route) {
      unexpected.push(request);
      response.writeHead(404, { ...cors, 'Content-Type': 'application/json' });
      response.end(JSON.stringify({ detail: `no test route for ${request.method} ${request.path}` }));
      return;
    }
    requests.push(request);
    try {
      const reply = typeof route.reply === 'function' ? await route.reply(request) : route.reply;
      const isJson = reply.json !== undefined;
      response.writeHead(reply.status ?? 200, {
        ...cors,
        'Access-Control-Expose-Headers': Object.keys(reply.headers ?? {}).join(', '),
        ...(isJson ? { 'Content-Type': 'application/json' } : {}),
        ...reply.headers,
      });
      response.end(isJson ? JSON.stringify(reply.json) : (reply.body ?? ''));
    } catch (error) {
      response.writeHead(500, { ...cors, 'Content-Type': 'text/plain' });
      response.end(`test route failed: ${(error as Error).message}`);
    }
  });
  await new Promise<void>((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  const bound = (server.address() as AddressInfo).port;
  return {
    base: `http://127.0.0.1:${bound}`,
    requests,
    unexpected,
    on(method, path, reply) {
      routes.push({ method: method.toUpperCase(), path, reply });
    },
    otherwise(method, path, reply) {
      fallbacks.push({ method: method.toUpperCase(), path, reply });
    },
    reset() {
      routes = [];
      fallbacks = [];
      requests.length = 0;
      unexpected.length = 0;
    },
    close: () => closeServer(server),
  };
}
