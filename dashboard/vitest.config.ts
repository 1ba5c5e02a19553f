import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vitest/config';

const here = path.dirname(fileURLToPath(import.meta.url));

// Unit tests: plain TypeScript in Node, no DOM.
export default defineConfig({
  resolve: { alias: { '@': here } },
  test: {
    environment: 'node',
    include: [
      'lib/**/*.test.ts',
      'components/**/*.test.tsx',
      'scripts/**/*.test.ts',
      'e2e/harness/**/*.test.ts',
      'tests/**/*.test.ts',
    ],
    reporters: ['default', './tests/summary-reporter.ts'],
  },
});
