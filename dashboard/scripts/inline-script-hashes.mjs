#!/usr/bin/env node
// Prints, for every exported page, the CSP hashes of its inline scripts in document order, as JSON:
//   {"/login/index.html": ["'sha256-…'", …], …}
// An inline script is a <script> element without a src attribute; its hash covers the element's text exactly as
// it stands between the opening and the closing tag (UTF-8 bytes, SHA-256, standard Base64 with padding).
// Usage: node scripts/inline-script-hashes.mjs [export folder, default out]
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { exportFiles } from './export-files.mjs';

// An opening tag whose attribute values may hold ">" inside quotes, then everything up to the closing tag.
const SCRIPT = /<script\b((?:[^>"']|"[^"]*"|'[^']*')*)>([\s\S]*?)<\/script\s*>/gi;
const SRC_ATTRIBUTE = /(?:^|\s)src(?:\s*=|\s|$)/i;

/** The hashes of the inline scripts of one HTML text. */
export function inlineScriptHashes(html) {
  const hashes = [];
  for (const [, attributes, text] of html.matchAll(SCRIPT)) {
    if (SRC_ATTRIBUTE.test(attributes)) continue;
    const digest = crypto.createHash('sha256').update(text, 'utf8').digest('base64');
    hashes.push(`'sha256-${digest}'`);
  }
  return hashes;
}

/** The hash lists of every .html file under `root`, keyed like the asset table. */
export function pageHashes(root) {
  const table = {};
  for (const key of exportFiles(root).filter((name) => name.endsWith('.html'))) {
    table[key] = inlineScriptHashes(fs.readFileSync(path.join(root, key), 'utf8'));
  }
  return table;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const root = path.resolve(process.argv[2] ?? path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'out'));
  if (!fs.existsSync(root)) {
    console.error(`inline-script-hashes: ${root} does not exist (run npm run build first)`);
    process.exit(1);
  }
  process.stdout.write(JSON.stringify(pageHashes(root), null, 2) + '\n');
}
