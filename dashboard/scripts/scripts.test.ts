import { execFileSync, spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { describe, expect, it } from 'vitest';
// @ts-expect-error plain ES module without types
import { inlineScriptHashes, pageHashes } from './inline-script-hashes.mjs';

const sha = (text: string) => `'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`;

describe('inline-script-hashes', () => {
  it('hashes the text of inline scripts exactly as it stands, in order, skipping scripts with src', () => {
    const first = 'self.__next_f=self.__next_f||[];self.__next_f.push([0])';
    const second = '\n  self.__next_f.push([1,"a > b </p> ü"])\n';
    const html =
      `<script src="/_next/static/chunks/a.js" async=""></script><script>${first}</script>` +
      `<SCRIPT data-note="x > y">${second}</SCRIPT><script id="_R_" src='/b.js'></script><script type="application/json"></script>`;
    expect(inlineScriptHashes(html)).toEqual([sha(first), sha(second), sha('')]);
    expect(sha(first)).toHaveLength(53);
  });

  it('keys every page of a folder like the asset table', () => {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'ruvo-hashes-'));
    fs.mkdirSync(path.join(root, 'login'));
    fs.writeFileSync(path.join(root, 'index.html'), '<script>a()</script>');
    fs.writeFileSync(path.join(root, 'login', 'index.html'), '<script>b()</script><script>c()</script>');
    fs.writeFileSync(path.join(root, 'login', 'index.txt'), '<script>not a page</script>');
    const printed = JSON.parse(
      execFileSync(process.execPath, [path.join(__dirname, 'inline-script-hashes.mjs'), root], { encoding: 'utf8' }),
    );
    expect(printed).toEqual({ '/index.html': [sha('a()')], '/login/index.html': [sha('b()'), sha('c()')] });
    expect(pageHashes(root)).toEqual(printed);
    fs.rmSync(root, { recursive: true });
  });
});

describe('gen-deployment', () => {
  const run = (file: string) =>
    spawnSync(process.execPath, [path.join(__dirname, 'gen-deployment.mjs')], {
      env: { ...process.env, RUVO_DEPLOYMENT: file },
      encoding: 'utf8',
    });

  it('refuses a settings file with a missing or mistyped setting, naming each, and writes nothing', () => {
    const target = path.join(__dirname, '..', 'lib', 'deployment.ts');
    const before = fs.existsSync(target) ? fs.readFileSync(target, 'utf8') : null;
    const settings = JSON.parse(fs.readFileSync(path.join(__dirname, '..', '..', 'deployment.json'), 'utf8'));
    delete settings.geocoder.user_agent;
    settings.offline_account.usernames = ['demo', 7];
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'ruvo-deploy-')), 'bad.json');
    fs.writeFileSync(file, JSON.stringify(settings));
    const result = run(file);
    expect(result.status).toBe(1);
    expect(result.stderr).toContain('deployment.geocoder.user_agent must be a string');
    expect(result.stderr).toContain('deployment.offline_account.usernames must be a list of strings');
    expect(run(path.join(path.dirname(file), 'missing.json')).stderr).toContain('cannot read');
    expect(fs.existsSync(target) ? fs.readFileSync(target, 'utf8') : null).toBe(before);
  });
});

describe('service worker', () => {
  // Runs /sw.js against a stand-in for the worker scope and returns what its handlers did.
  function loadWorker() {
    const listeners = new Map<string, (event: unknown) => void>();
    const shown: { title: string; options: unknown }[] = [];
    const opened: string[] = [];
    const scope = {
      __RUVO_PRECACHE__: undefined,
      location: { origin: 'https://app.localhost' },
      addEventListener: (type: string, listener: (event: unknown) => void) =>
        listeners.set(`${type}:${listeners.size}`, listener),
      registration: {
        showNotification: (title: string, options: unknown) => (shown.push({ title, options }), Promise.resolve()),
      },
    };
    const source = fs.readFileSync(path.join(__dirname, '..', 'public', 'sw.js'), 'utf8');
    const run = new Function('self', 'importScripts', 'clients', 'caches', source);
    run(scope, () => {}, { openWindow: (url: string) => (opened.push(url), Promise.resolve()) }, {});
    const fire = (type: string, event: Record<string, unknown>) => {
      for (const [key, listener] of listeners)
        if (key.startsWith(`${type}:`)) listener({ waitUntil: () => {}, ...event });
    };
    return { fire, shown, opened };
  }
  const push = (text: string | null) => ({ data: text === null ? null : { text: () => text } });

  it.each([
    ['{"title":"New booking","body":"Ana at 3 PM"}', 'New booking', 'Ana at 3 PM'],
    ['{"body":"No title"}', 'Ruvo', 'No title'],
    ['plain words', 'Ruvo', 'plain words'],
    ['"a JSON text"', 'Ruvo', '"a JSON text"'],
    [null, 'Ruvo', ''],
  ])('shows a notification for the push message %j', (text, title, body) => {
    const worker = loadWorker();
    worker.fire('push', push(text));
    expect(worker.shown).toEqual([{ title, options: { body, icon: '/icon.svg' } }]);
  });

  it('opens the dashboard when a notification is clicked', () => {
    const worker = loadWorker();
    let closed = false;
    worker.fire('notificationclick', { notification: { close: () => (closed = true) } });
    expect([closed, worker.opened]).toEqual([true, ['/dashboard']]);
  });
});

describe('shipped media', () => {
  it('stays small', () => {
    const publicDir = path.join(__dirname, '..', 'public');
    let total = 0;
    for (const folder of ['audio', 'video', 'guides']) {
      for (const entry of fs.readdirSync(path.join(publicDir, folder), { recursive: true, withFileTypes: true })) {
        if (entry.isFile()) total += fs.statSync(path.join(entry.parentPath, entry.name)).size;
      }
    }
    expect(total).toBeLessThan(3 * 1024 * 1024);
  });
});
