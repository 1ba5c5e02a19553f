import { describe, expect, it } from 'vitest';
import type { ExportCsvDeps } from '../list-tools/export-csv';
import {
  accountDeletion,
  canExportData,
  canScheduleDeletion,
  deletionBody,
  deletionConfirmed,
  exportWorkspaceWith,
  pendingLine,
} from './privacy';

function deps(reply: () => Response, online = true) {
  const requests: { url: string; init?: RequestInit }[] = [];
  const saved: { name: string; size: number }[] = [];
  const value: ExportCsvDeps = {
    session: () => ({ token: 'tok', cookieSession: false }),
    isOnline: () => online,
    apiBase: () => 'https://api.example',
    authHeaders: (_method, token) => ({
      credentials: 'include',
      headers: token ? { Authorization: `Bearer ${token}` } : ({} as Record<string, string>),
    }),
    fetch: async (input, init) => {
      requests.push({ url: String(input), init });
      return reply();
    },
    save: (file, name) => saved.push({ name, size: file.size }),
  };
  return { value, requests, saved };
}

describe('who may export and delete', () => {
  it.each([
    ['owner', true, true],
    ['billing_admin', true, false],
    ['manager', false, false],
    [null, false, false],
  ])('%s', (role, exports, deletes) => {
    expect([canExportData(role), canScheduleDeletion(role)]).toEqual([exports, deletes]);
  });
});

describe('the deletion status', () => {
  it.each([
    [{}, { pending: false, grace_days: 30, requested_by: '', requested_at: null, scheduled_for: null }],
    [
      { pending: true, grace_days: 14, requested_by: 'Bob' },
      { pending: true, grace_days: 14, requested_by: 'Bob' },
    ],
    [{ grace_days: 'soon' }, { grace_days: 30 }],
  ])('%j', (value, read) => {
    expect(accountDeletion(value)).toMatchObject(read);
  });

  it.each([
    [' delete ', true],
    ['DELETE', true],
    ['DELET', false],
    ['', false],
  ])('the confirmation %j counts: %s', (typed, ok) => {
    expect(deletionConfirmed(typed)).toBe(ok);
  });

  it.each([
    ['  moving on  ', { reason: 'moving on' }],
    ['   ', {}],
  ])('the reason %j', (reason, body) => {
    expect(deletionBody(reason)).toEqual(body);
  });

  it('tells who asked, when, and when the wipe happens', () => {
    const now = Date.parse('2026-03-10T12:00:00Z');
    const status = accountDeletion({
      pending: true,
      requested_by: 'Bob',
      requested_at: '2026-03-10T10:00:00Z',
      scheduled_for: '2026-04-09T10:00:00Z',
    });
    const erase = new Date('2026-04-09T10:00:00Z').toLocaleString('en-US', { dateStyle: 'medium', timeStyle: 'short' });
    expect(pendingLine(status, now)).toBe(
      `Requested by Bob 2 hours ago. We will permanently erase every record on ${erase}.`,
    );
    expect(pendingLine(accountDeletion({ pending: true }), now)).toBe('We will permanently erase every record on —.');
  });
});

describe('the workspace export', () => {
  it('asks the service with the bearer token and saves under the offered name', async () => {
    const world = deps(
      () => new Response('PK', { headers: { 'Content-Disposition': 'attachment; filename="acme-2026.zip"' } }),
    );
    await exportWorkspaceWith(world.value);
    expect(world.requests[0].url).toBe('https://api.example/v1/dashboard/account/export');
    expect(world.requests[0].init?.headers).toEqual({ Authorization: 'Bearer tok' });
    expect(world.requests[0].init?.credentials).toBe('include');
    expect(world.saved).toEqual([{ name: 'acme-2026.zip', size: 2 }]);
  });

  it('saves as ruvo-export.zip without a name offered', async () => {
    const world = deps(() => new Response('PK'));
    await exportWorkspaceWith(world.value);
    expect(world.saved[0].name).toBe('ruvo-export.zip');
  });

  it.each([
    ['an empty 500', () => new Response('', { status: 500 }), 'HTTP 500'],
    ['a refusal with text', () => new Response('Not allowed', { status: 403 }), 'Not allowed'],
    [
      'a web page in place of the file',
      () => new Response('<html>', { headers: { 'Content-Type': 'text/html' } }),
      'Export needs the Ruvo service.',
    ],
  ])('fails on %s and saves nothing', async (_name, reply, message) => {
    const world = deps(reply);
    await expect(exportWorkspaceWith(world.value)).rejects.toThrow(message);
    expect(world.saved).toEqual([]);
  });

  it('fails at once without the service', async () => {
    const world = deps(() => new Response('PK'), false);
    await expect(exportWorkspaceWith(world.value)).rejects.toThrow('Export needs the Ruvo service.');
    expect(world.requests).toEqual([]);
  });
});
