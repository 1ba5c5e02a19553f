// Runs after `next build`:
// - every page starts with a comment naming the build, right after the doctype (the framework no longer writes it);
// - the precache list of out/sw.js gets every file of the export and the build id.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { exportFiles } from './export-files.mjs';

const dashboard = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const out = path.join(dashboard, 'out');
const worker = path.join(out, 'sw.js');
const marker = "self.__RUVO_PRECACHE__ || { revision: 'dev', urls: [] }";

const text = fs.readFileSync(worker, 'utf8');
if (!text.includes(marker)) {
  console.error('finish-export: out/sw.js carries no precache marker');
  process.exit(1);
}
const revision = fs.readFileSync(path.join(dashboard, '.next', 'BUILD_ID'), 'utf8').trim();

const doctype = '<!DOCTYPE html>';
const stamp = `${doctype}<!--${revision}-->`;
let pages = 0;
for (const key of exportFiles(out).filter((name) => name.endsWith('.html'))) {
  const file = path.join(out, key);
  const html = fs.readFileSync(file, 'utf8');
  if (html.startsWith(stamp)) continue;
  if (!html.startsWith(doctype)) {
    console.error(`finish-export: ${key} does not start with ${doctype}`);
    process.exit(1);
  }
  fs.writeFileSync(file, stamp + html.slice(doctype.length));
  pages += 1;
}
console.log(`finish-export: build id ${revision} stamped on ${pages} pages`);
const urls = exportFiles(out).filter((key) => key !== '/sw.js' && key !== '/sw-helper.js');
fs.writeFileSync(worker, text.replace(marker, JSON.stringify({ revision, urls })));
console.log(`finish-export: ${urls.length} files in the precache list of out/sw.js`);
