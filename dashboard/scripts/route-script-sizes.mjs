#!/usr/bin/env node
// Measures the export: for every route, the script a first load runs (the script files its page names, without the
// legacy no-module polyfill, plus its inline scripts), raw and Brotli-compressed as the shell stores it; the largest
// route; and the whole export's size. Usage: node scripts/route-script-sizes.mjs [export folder, default out]
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { exportFiles } from './export-files.mjs';

const root = path.resolve(process.argv[2] ?? path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'out'));
const brotli = (bytes) =>
  zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
const cache = new Map();
const compressedFile = (key) => {
  if (!cache.has(key)) {
    const bytes = fs.readFileSync(path.join(root, key));
    cache.set(key, { raw: bytes.length, br: brotli(bytes) });
  }
  return cache.get(key);
};

const SCRIPT = /<script\b((?:[^>"']|"[^"]*"|'[^']*')*)>([\s\S]*?)<\/script\s*>/gi;
const rows = [];
for (const page of exportFiles(root).filter((key) => key.endsWith('/index.html') && !key.startsWith('/_not-found'))) {
  const html = fs.readFileSync(path.join(root, page), 'utf8');
  let raw = 0;
  let br = 0;
  const files = new Set();
  for (const [, attributes, text] of html.matchAll(SCRIPT)) {
    if (/\bnomodule\b/i.test(attributes)) continue;
    const src = /\bsrc="([^"]+)"/.exec(attributes)?.[1];
    if (src) files.add(src.split('?')[0]);
    else {
      raw += Buffer.byteLength(text);
      br += brotli(Buffer.from(text));
    }
  }
  const preload = /<link rel="preload" as="script"[^>]*href="([^"]+)"/.exec(html)?.[1];
  if (preload) files.add(preload);
  for (const file of files) {
    const size = compressedFile(file);
    raw += size.raw;
    br += size.br;
  }
  rows.push({ route: page.replace(/index\.html$/, ''), raw, br });
}
rows.sort((a, b) => b.br - a.br);
const kb = (n) => `${(n / 1024).toFixed(1)} KiB`;
for (const row of rows)
  console.log(`${row.route.padEnd(40)} ${kb(row.br).padStart(10)} brotli  ${kb(row.raw).padStart(10)} raw`);
let total = 0;
let totalBr = 0;
for (const key of exportFiles(root)) {
  const bytes = fs.readFileSync(path.join(root, key));
  total += bytes.length;
  totalBr += brotli(bytes);
}
console.log(`\nlargest route: ${rows[0].route} ${kb(rows[0].br)} brotli (${kb(rows[0].raw)} raw)`);
console.log(`smallest route: ${rows.at(-1).route} ${kb(rows.at(-1).br)} brotli`);
console.log(`export: ${exportFiles(root).length} files, ${kb(total)} raw, ${kb(totalBr)} brotli`);
