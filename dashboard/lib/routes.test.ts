import fs from 'node:fs';
import path from 'node:path';
import { describe, expect, it } from 'vitest';
import { route, ROUTES, routeEntry, routePath } from './routes';

const app = path.resolve(__dirname, '..', 'app', '(frame)');

// The folder under app/(frame)/ that exports a route: placeholder segments come from a dynamic folder.
function routeFolder(route: string): string {
  const dynamic = /\/(_|__placeholder)$/;
  if (!dynamic.test(route)) return path.join(app, route);
  const parent = path.join(app, route.replace(dynamic, ''));
  const folder = fs.readdirSync(parent).find((name) => name.startsWith('['));
  return path.join(parent, folder ?? '(missing)');
}

describe('route table', () => {
  it('lists each route once, and every one has a page under app/(frame)/', () => {
    const paths = ROUTES.map((route) => route.path);
    expect(new Set(paths).size).toBe(paths.length);
    expect(paths).toHaveLength(68);
    const missing = paths.filter((route) => !fs.existsSync(path.join(routeFolder(route), 'page.tsx')));
    expect(missing).toEqual([]);
  });

  it('finds entries with or without the trailing slash and refuses unknown routes', () => {
    expect(routeEntry('/dashboard/tickets/').title).toBe('Problems from calls and texts, in one queue.');
    expect(routeEntry('/').eyebrow).toBe('Ruvo');
    expect(() => routeEntry('/nowhere')).toThrow('unknown route /nowhere');
  });

  it('names each route by one id, and an id leads to its row', () => {
    const ids = ROUTES.map((entry) => entry.id);
    expect(new Set(ids).size).toBe(ids.length);
    expect(routePath('home')).toBe('/dashboard');
    expect(routePath('settings-utility-cis')).toBe('/dashboard/settings/utility-cis');
    expect(route('conversation').title).toBe('Conversation');
    expect(() => route('nowhere' as never)).toThrow('unknown route id nowhere');
  });
});
