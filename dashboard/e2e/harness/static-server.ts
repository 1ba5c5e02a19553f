// Serves an export folder on loopback with the shell's resolution rules (resolve.ts).
import fs from 'node:fs';
import http from 'node:http';
import type { AddressInfo } from 'node:net';
import path from 'node:path';
import { exportFiles } from '../../scripts/export-files.mjs';
import { contentType, resolveAsset } from './resolve';

export interface ServedRequest {
  readonly url: string;
  readonly key: string;
}

export interface StaticServer {
  readonly origin: string;
  /** Every request answered in the current test, in order. */
  readonly requests: ServedRequest[];
  /** The key that answered the last request for `url` (path and query as sent). */
  keyOf(url: string): string | undefined;
  close(): Promise<void>;
}

function filesOf(root: string): Set<string> {
  return new Set(exportFiles(root));
}

/**
 * Serves `root` with the shell's rules. `extra` maps a path prefix (e.g. "/__kit/") to a folder of test pages
 * served by exact path, outside the export; `headersFor` adds response headers to the export's files by key.
 */
export async function startStaticServer(
  root: string,
  extra: Record<string, string> = {},
  headersFor: (key: string) => Record<string, string> = () => ({}),
): Promise<StaticServer> {
  const keys = filesOf(root);
  if (!keys.has('/index.html')) throw new Error(`${root} holds no index.html: build the dashboard first`);
  const mounts = Object.entries(extra).map(([prefix, folder]) => ({ prefix, folder, keys: filesOf(folder) }));

  const requests: ServedRequest[] = [];
  const server = http.createServer((request, response) => {
    const url = request.url ?? '/';
    const mount = mounts.find((candidate) => url.startsWith(candidate.prefix));
    let folder = root;
    let key: string;
    if (mount) {
      const wanted = '/' + url.slice(mount.prefix.length).replace(/[?#].*$/s, '');
      key = mount.keys.has(wanted) ? wanted : '/index.html';
      folder = mount.folder;
    } else {
      key = resolveAsset(url, (candidate) => keys.has(candidate)).key;
    }
    requests.push({ url, key });
    // Keys come only from the walked sets, so nothing outside the folders can be named.
    const bytes = fs.readFileSync(path.join(folder, ...key.split('/').filter(Boolean)));
    response.writeHead(200, {
      ...(mount ? {} : headersFor(key)),
      'Content-Type': contentType(key),
      'Content-Length': bytes.length,
      'Cache-Control': 'no-store',
    });
    response.end(request.method === 'HEAD' ? undefined : bytes);
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address() as AddressInfo;
  return {
    origin: `http://127.0.0.1:${port}`,
    requests,
    keyOf: (url) => requests.findLast((request) => request.url === url)?.key,
    close: () => closeServer(server),
  };
}

export function closeServer(server: http.Server): Promise<void> {
  server.closeAllConnections();
  return new Promise((resolve, reject) => server.close((error) => (error ? reject(error) : resolve())));
}
