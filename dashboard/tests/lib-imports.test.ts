import fs from 'node:fs';
import path from 'node:path';
import { describe, expect, it } from 'vitest';
import { sourceFiles } from './source-files';

// lib/ holds the rules, types and calls the screens share, testable in Node without a page: nothing in it may use
// React (or the libraries built on it) or reach into the components. Hooks live beside the components that use them.
const dashboard = path.resolve(__dirname, '..');
const lib = path.join(dashboard, 'lib');
const components = path.join(dashboard, 'components');

/** Module names a lib/ file may not import: React, its renderers and hook libraries, Next.js, the components. */
const REFUSED = [/^react(-dom)?(\/|$)/, /^swr(\/|$)/, /^next(\/|$)/, /^zustand$/, /^@\/components(\/|$)/];

/** Every module name the file imports or re-exports, statically or dynamically. */
function importedModules(source: string): string[] {
  const names: string[] = [];
  const patterns = [
    /\b(?:import|export)\s[^'"]*?\bfrom\s*['"]([^'"]+)['"]/g,
    /\bimport\s*['"]([^'"]+)['"]/g,
    /\b(?:import|require)\s*\(\s*['"]([^'"]+)['"]\s*\)/g,
  ];
  for (const pattern of patterns) for (const match of source.matchAll(pattern)) names.push(match[1]);
  return names;
}

function refusedImports(file: string): string[] {
  return importedModules(fs.readFileSync(file, 'utf8')).filter((name) => {
    if (REFUSED.some((pattern) => pattern.test(name))) return true;
    if (!name.startsWith('.')) return false;
    const target = path.resolve(path.dirname(file), name);
    return target === components || target.startsWith(components + path.sep);
  });
}

describe('lib/ stays free of React', () => {
  it('reads every way of importing a module', () => {
    const source = [
      "import a from 'one';",
      "import { b,\n  c } from 'two';",
      "import type { D } from 'three';",
      "export * from 'four';",
      "import 'five';",
      "const f = await import('six');",
    ].join('\n');
    expect(importedModules(source)).toEqual(['one', 'two', 'three', 'four', 'five', 'six']);
  });

  it('holds no JSX file', () => {
    const jsx = sourceFiles(lib).filter((file) => file.endsWith('.tsx'));
    expect(jsx.map((file) => path.relative(dashboard, file))).toEqual([]);
  });

  it('imports no React, hook library, Next.js module or component', () => {
    const offending = sourceFiles(lib).flatMap((file) =>
      refusedImports(file).map((name) => `${path.relative(dashboard, file)}: ${name}`),
    );
    expect(offending).toEqual([]);
  });
});
