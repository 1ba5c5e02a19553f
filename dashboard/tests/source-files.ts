// The dashboard's source files as the layout checks read them.
import fs from 'node:fs';
import path from 'node:path';

/** Every TypeScript or JavaScript module under `dir`, at any depth. */
export function sourceFiles(dir: string): string[] {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) return sourceFiles(full);
    return /\.(ts|tsx|mts|mjs|js)$/.test(entry.name) ? [full] : [];
  });
}
