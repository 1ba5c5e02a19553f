// Before the browser tests: the export must exist, and the test pages (the UI kit, the session page) are bundled
// once into a temporary folder that the harness serves under /__kit/ beside the export.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { build } from 'vite';
import type { TestProject } from 'vitest/node';

const dashboard = path.resolve(__dirname, '..');

declare module 'vitest' {
  export interface ProvidedContext {
    kitDir: string;
  }
}

export default async function setup(project: TestProject) {
  const out = path.resolve(dashboard, process.env.RUVO_E2E_OUT ?? 'out');
  const index = path.join(out, 'index.html');
  if (!fs.existsSync(index)) throw new Error(`${index} is missing: run npm run build first`);

  // The kit page uses the export's own style sheets, so that it looks and stacks as the screens do.
  const sheets = [...fs.readFileSync(index, 'utf8').matchAll(/<link rel="stylesheet" href="([^"]+)"/g)].map(
    (m) => m[1],
  );
  const source = fs.mkdtempSync(path.join(os.tmpdir(), 'ruvo-kit-src-'));
  const kitDir = fs.mkdtempSync(path.join(os.tmpdir(), 'ruvo-kit-'));
  // Each test page: its file in the bundle and its entry module.
  const pages: Record<string, { title: string; entry: string }> = {
    'index.html': { title: 'UI kit', entry: 'e2e/fixtures/kit/main.tsx' },
    'session.html': { title: 'Session', entry: 'e2e/fixtures/session/main.ts' },
    'content.html': { title: 'Website sections', entry: 'e2e/fixtures/content/main.tsx' },
  };
  for (const [file, page] of Object.entries(pages)) {
    fs.writeFileSync(
      path.join(source, file),
      `<!DOCTYPE html><html lang="en" class="ruvo-font-sans ruvo-font-mono ruvo-font-serif"><head><meta charset="utf-8">` +
        sheets.map((href) => `<link rel="stylesheet" href="${href}">`).join('') +
        `<title>${page.title}</title></head><body class="min-h-dvh antialiased"><div id="root"></div>` +
        `<script type="module" src="${path.join(dashboard, page.entry)}"></script></body></html>`,
    );
  }
  await build({
    root: source,
    base: '/__kit/',
    logLevel: 'error',
    configFile: false,
    mode: 'production',
    // The test run sets NODE_ENV=test; the page must still get React's production JSX runtime.
    oxc: { jsx: { runtime: 'automatic', development: false } },
    resolve: { alias: { '@': dashboard } },
    define: { 'process.env.NODE_ENV': JSON.stringify('production') },
    build: {
      outDir: kitDir,
      emptyOutDir: true,
      minify: false,
      rollupOptions: { input: Object.keys(pages).map((file) => path.join(source, file)) },
    },
  });
  project.provide('kitDir', kitDir);
  return () => {
    fs.rmSync(source, { recursive: true, force: true });
    fs.rmSync(kitDir, { recursive: true, force: true });
  };
}
