// Walks an export folder: every regular file as its key ("/" + path with "/" separators), sorted.
import fs from 'node:fs';
import path from 'node:path';

export function exportFiles(root) {
  const keys = [];
  const walk = (folder) => {
    for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
      const full = path.join(folder, entry.name);
      if (entry.isDirectory()) walk(full);
      else if (entry.isFile()) keys.push('/' + path.relative(root, full).split(path.sep).join('/'));
    }
  };
  walk(root);
  return keys.sort();
}
