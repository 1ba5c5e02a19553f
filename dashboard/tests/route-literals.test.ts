import fs from 'node:fs';
import path from 'node:path';
import { describe, expect, it } from 'vitest';
import { sourceFiles } from './source-files';

// The dashboard's paths are spelled out once, in the route table (lib/routes.ts); everything the export is built
// from names a route by its id. Tests stay outside the rule: they state the real addresses on their own, so a
// wrong row in the table cannot pass unnoticed.
const dashboard = path.resolve(__dirname, '..');
const CHECKED = ['app', 'components', 'lib', 'scripts'];
const TABLE = 'lib/routes.ts';
const isTestCode = (file: string) => /\.test\.(ts|tsx|mts|mjs)$/.test(file) || file.startsWith('lib/testing/');

/** A quoted or template string that starts with the dashboard's path. */
const DASHBOARD_LITERAL = /(['"`])\/dashboard(?![\w-])[^'"`\n]*\1?/g;

function dashboardLiterals(source: string): string[] {
  return [...source.matchAll(DASHBOARD_LITERAL)].map((match) => match[0]);
}

describe('the route table is the one place that spells out dashboard paths', () => {
  it('finds quoted, double-quoted and template literals of dashboard paths, and nothing else', () => {
    const source = [
      "const a = '/dashboard';",
      'const b = <Link href="/dashboard/settings/mode" />;',
      'const c = `/dashboard/${segment}`;',
      "const d = '/v1/dashboard/settings';",
      '//   /dashboard/conversations/_   query `id`',
      "const e = '/dashboards';",
    ].join('\n');
    expect(dashboardLiterals(source)).toEqual([
      "'/dashboard'",
      '"/dashboard/settings/mode"',
      '`/dashboard/${segment}`',
    ]);
  });

  it('has no dashboard path literal outside the table and the tests', () => {
    const found = CHECKED.flatMap((folder) => sourceFiles(path.join(dashboard, folder)))
      .map((file) => path.relative(dashboard, file).split(path.sep).join('/'))
      .filter((file) => file !== TABLE && !isTestCode(file))
      .flatMap((file) =>
        dashboardLiterals(fs.readFileSync(path.join(dashboard, file), 'utf8')).map((literal) => `${file}: ${literal}`),
      );
    expect(found).toEqual([]);
  });
});
